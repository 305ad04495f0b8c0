# Read by ctest after the discovered window tests: each starts once the interface's suites ended.
foreach(window_test IN LISTS e2e_window_TESTS)
  set_tests_properties(${window_test} PROPERTIES DEPENDS "ui.vitest;ui.browser")
endforeach()
