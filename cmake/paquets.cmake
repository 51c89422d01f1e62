# Installing the game and packaging it: the program, its manual pages and its README under
# GNUInstallDirs, then with CPack a Debian package and a tar archive of that tree, or on
# Windows a zip of orvo.exe and the README.

# The documentation goes under the package's name, where Debian looks for its copyright.
set(CMAKE_INSTALL_DOCDIR "share/doc/orvo" CACHE PATH "Documentation of the game")
include(GNUInstallDirs)

set(ORVO_MAINTENEUR "Orvonia 0 developers <orvo@example.org>"
  CACHE STRING "Maintainer named in the packages")

if(WIN32)
  # A Windows player unzips and runs: the program and the README side by side.
  install(TARGETS orvo RUNTIME DESTINATION .)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "orvo-${PROJECT_VERSION}-windows")
else()
  # Debian puts its games in games/ below the prefix (/usr/games, on a player's PATH), and
  # lintian refuses a package of the games section without one there.
  set(ORVO_INSTALL_GAMESDIR "games" CACHE PATH "Where the program is installed, below the prefix")
  install(TARGETS orvo RUNTIME DESTINATION ${ORVO_INSTALL_GAMESDIR})

  # Manual pages and changelog compressed as Debian wants them: at most, without a name or a
  # time stamp, so that two builds give the same bytes. The French page has the same name in
  # the French tree, where man looks for it in a French locale.
  set(ORVO_DOC_COMPRESSEE "${CMAKE_BINARY_DIR}/doc")
  set(ORVO_PAGE_MANUEL "${ORVO_DOC_COMPRESSEE}/orvo.6.gz")
  set(ORVO_PAGE_MANUEL_FR "${ORVO_DOC_COMPRESSEE}/fr/orvo.6.gz")
  set(ORVO_CHANGELOG "${ORVO_DOC_COMPRESSEE}/changelog.gz")
  add_custom_command(
    OUTPUT ${ORVO_PAGE_MANUEL} ${ORVO_PAGE_MANUEL_FR} ${ORVO_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVO_DOC_COMPRESSEE}/fr
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/doc/orvo.6 > ${ORVO_PAGE_MANUEL}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/doc/orvo.fr.6 > ${ORVO_PAGE_MANUEL_FR}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/doc/changelog > ${ORVO_CHANGELOG}
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/orvo.6 ${CMAKE_SOURCE_DIR}/doc/orvo.fr.6
      ${CMAKE_SOURCE_DIR}/doc/changelog
    COMMENT "Compressing the manual pages and the changelog"
    VERBATIM)
  add_custom_target(orvo_doc ALL DEPENDS ${ORVO_PAGE_MANUEL} ${ORVO_PAGE_MANUEL_FR}
    ${ORVO_CHANGELOG})

  install(FILES ${ORVO_PAGE_MANUEL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${ORVO_PAGE_MANUEL_FR} DESTINATION ${CMAKE_INSTALL_MANDIR}/fr/man6)
  install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/doc/copyright
    ${ORVO_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  set(CPACK_GENERATOR DEB TGZ)
endif()

set(CPACK_PACKAGE_NAME orvo)
set(CPACK_PACKAGE_VENDOR "Orvonia 0 developers")
set(CPACK_PACKAGE_CONTACT "${ORVO_MAINTENEUR}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based strategy game for the text console, in French")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME orvo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVO_MAINTENEUR}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the first line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Orvonia 0 is played in a terminal of at least 120 columns by 31 rows.
You are a cat who leads a civilisation of cats: choose your breed, grow
your capital turn by turn (population, food, work, buildings, research,
gold, taxes, happiness, wood, stone and coal), recruit troops and raid
barbarian camps, and beware of debt, idle workers and depression.
.
All the texts of the game are in French.")

include(CPack)
