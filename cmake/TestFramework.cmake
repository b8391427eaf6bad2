find_package(GTest REQUIRED)
include(GoogleTest)

# Registers every test case of a GoogleTest executable with ctest.
function(vv_add_gtest target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${ARGN})
endfunction()
