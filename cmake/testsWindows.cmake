# What the tests need when they are cross-built for Windows, built here with the same
# toolchain: GoogleTest from Debian's source package (googletest, in /usr/src/googletest) and
# libvterm from its Debian source, unpacked by scripts/windows.sh.
set(ORVO_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(ORVO_VTERM_SOURCES "" CACHE PATH "libvterm's unpacked sources")

set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${ORVO_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

if(NOT EXISTS ${ORVO_VTERM_SOURCES}/include/vterm.h)
  message(FATAL_ERROR "ORVO_VTERM_SOURCES must name libvterm's sources (scripts/windows.sh fetches them)")
endif()
enable_language(C)
file(GLOB ORVO_VTERM_C CONFIGURE_DEPENDS ${ORVO_VTERM_SOURCES}/src/*.c)
add_library(vterm_windows STATIC ${ORVO_VTERM_C})
target_include_directories(vterm_windows PUBLIC ${ORVO_VTERM_SOURCES}/include)
target_compile_options(vterm_windows PRIVATE -std=c99 -w)
add_library(PkgConfig::VTERM ALIAS vterm_windows)
# Their code is theirs: its warnings are no errors of ours.
set_target_properties(gtest gtest_main vterm_windows PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
