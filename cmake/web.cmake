# The game in one web page, built by Emscripten: build/web/orvo.html holds the wasm, xterm.js
# and the page's own script and styles, so that it plays from file:// with no server.

# Debian's Node finds the modules of Debian's packages (Emscripten's acorn among them) only
# where NODE_PATH says.
find_path(ORVO_MODULES_NODE acorn/package.json
  PATHS /usr/share/nodejs /usr/lib/nodejs /usr/local/lib/node_modules
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ORVO_MODULES_NODE)
  message(FATAL_ERROR "Le module acorn de Node est introuvable : installez le paquet emscripten")
endif()
find_program(ORVO_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(ORVO_NPM npm REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set_target_properties(orvo PROPERTIES
  SUFFIX ".js"
  CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${ORVO_MODULES_NODE}")
# Optimised across the layers at the link: the wasm is a third smaller, and Asyncify has
# fewer functions left to instrument.
foreach(couche console display game orvo)
  target_compile_options(${couche} PRIVATE -flto)
endforeach()
# The page asks only for a seed: the chronicle to watch again (--revoir) is the command line's.
target_compile_definitions(orvo PRIVATE ORVO_PAGE)
target_link_options(orvo PRIVATE
  -flto
  # Pauses and waits for keys give the page back to the browser; the page itself wakes the
  # game from its waits, so that an error of the game reaches the page there.
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  "-sASYNCIFY_IMPORTS=['pagePause','pageAttendreOctets','pageOuvrirSauvegarde']"
  # Functions reached through pointers that Asyncify cannot follow, but that never pause nor
  # wait (the C++ runtime's casts, the rules, the help's texts, the spoken forms): left as
  # they are, they weigh less. A name there must never lead to a pause.
  -sASYNCIFY_REMOVE=@${CMAKE_SOURCE_DIR}/cmake/asyncifySansPause.txt
  # Sizes before speed at the link, where LTO makes the code.
  -Oz
  # The wasm beside the script: the page holds it compressed (construirePage.mjs) and gives
  # it to the module, which compiles it at once.
  -sWASM_ASYNC_COMPILATION=0
  -sMODULARIZE
  -sEXPORT_NAME=creerOrvo
  -sENVIRONMENT=web
  -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH
  # A smaller allocator (the game's allocations are few and small), the browser's own text
  # decoder, no errno table, and only the module's settings the page gives: less to carry.
  -sMALLOC=emmalloc
  -sTEXTDECODER=2
  -sSUPPORT_ERRNO=0
  "-sINCOMING_MODULE_JS_API=['arguments','wasmBinary','print','printErr','onAbort','quit']"
  -sDYNAMIC_EXECUTION=0)

set_property(TARGET orvo APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/asyncifySansPause.txt)

set(ORVO_WEB ${CMAKE_SOURCE_DIR}/web)
set(ORVO_PAGE ${CMAKE_BINARY_DIR}/orvo.html)
# npm writes this file last, and again at each install.
set(ORVO_NPM_FAIT ${ORVO_WEB}/node_modules/.package-lock.json)

# xterm.js at the version of the lockfile, and playwright-core for the tests.
add_custom_command(
  OUTPUT ${ORVO_NPM_FAIT}
  COMMAND ${ORVO_NPM} ci --no-audit --no-fund --loglevel=error
  DEPENDS ${ORVO_WEB}/package.json ${ORVO_WEB}/package-lock.json
  WORKING_DIRECTORY ${ORVO_WEB}
  COMMENT "npm ci : xterm.js pour la page"
  VERBATIM)

add_custom_command(
  OUTPUT ${ORVO_PAGE}
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${ORVO_MODULES_NODE}
    ${ORVO_NODE} ${ORVO_WEB}/construirePage.mjs $<TARGET_FILE:orvo>
    $<TARGET_FILE_DIR:orvo>/orvo.wasm ${ORVO_PAGE}
  DEPENDS orvo ${ORVO_NPM_FAIT}
    ${ORVO_WEB}/construirePage.mjs ${ORVO_WEB}/sansCommentaires.mjs
    ${ORVO_WEB}/page.html ${ORVO_WEB}/page.css ${ORVO_WEB}/page.js
  COMMENT "La page du jeu : ${ORVO_PAGE}"
  VERBATIM)
add_custom_target(orvo_page ALL DEPENDS ${ORVO_PAGE})
