# Provides GTest::gtest_main and vv_add_gtest() for native and cross builds alike.
include(GoogleTest)

if(CMAKE_CROSSCOMPILING AND WIN32)
  # No GoogleTest for Windows is packaged: build it from Debian's sources (package googletest)
  # with the cross compiler, once per build tree.
  set(VV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  if(NOT TARGET GTest::gtest_main)
    if(NOT EXISTS ${VV_GOOGLETEST_SOURCE}/CMakeLists.txt)
      message(FATAL_ERROR "GoogleTest sources not found in ${VV_GOOGLETEST_SOURCE} (Debian package googletest)")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    foreach(lib gtest gtest_main gmock gmock_main)
      target_compile_options(${lib} PRIVATE -Wno-error)
    endforeach()
  endif()

  # The tests run under Wine in a prefix of their own inside the build tree: made on the first
  # run (wineboot takes a while, so concurrent runs wait for one another), reused afterwards,
  # and gone with the build tree. No display is needed, but for tests that make windows; those
  # name a prefix of their own in VV_WINE_PREFIX, because a prefix's desktop keeps the display
  # (or the lack of one) of the first program that ran in it.
  set(VV_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine/prefix)
  set(VV_WINE_RUN ${CMAKE_BINARY_DIR}/wine/run.sh)
  file(CONFIGURE OUTPUT ${VV_WINE_RUN} @ONLY CONTENT [=[#!/bin/sh
# Runs a Windows executable under Wine in the build tree's own prefix.
set -e
prefix=${VV_WINE_PREFIX:-'@VV_WINE_PREFIX@'}
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
# No installer prompts for Mono or Gecko, and no menu entries written into the host's desktop
# when a program saves a shortcut.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
# No display, unless a test that makes windows brings one of its own.
unset DISPLAY WAYLAND_DISPLAY
[ -n "${VV_WINE_DISPLAY:-}" ] && export DISPLAY="$VV_WINE_DISPLAY"
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -e "$prefix/.vv-ready" ]; then
    rm -rf "$prefix"
    "$wine" wineboot --init >/dev/null 2>&1
    touch "$prefix/.vv-ready"
  fi
) 9>"$prefix.lock"
exec "$wine" "$@"
]=])
  file(CHMOD ${VV_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VV_WINE_RUN})

  # Under Wine every process start costs a fraction of a second, so each test executable is
  # one ctest test rather than one per test case; its output names any failing case.
  function(vv_add_gtest target)
    cmake_parse_arguments(ARG "" "" "EXTRA_ARGS;PROPERTIES" ${ARGN})
    set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${VV_WINE_RUN})
    add_test(NAME ${target} COMMAND ${target} ${ARG_EXTRA_ARGS})
    if(ARG_PROPERTIES)
      set_tests_properties(${target} PROPERTIES ${ARG_PROPERTIES})
    endif()
  endfunction()
else()
  find_package(GTest REQUIRED)

  # Registers every test case of a GoogleTest executable with ctest.
  function(vv_add_gtest target)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${ARGN})
  endfunction()
endif()
