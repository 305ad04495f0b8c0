# Read by ctest after the discovered window tests: each starts once the interface's suites ended.
foreach(window_test IN LISTS e2e_window_TESTS)
  set_tests_properties(${window_test} PROPERTIES DEPENDS "ui.vitest;ui.browser")
endforeach()
# Mounts a tmpfs of a few pages as the download's staging folder, which needs root.
set_tests_properties(e2e.ExportWindow.ADownloadThatCannotBeSavedTellsThePageWhy PROPERTIES LABELS needs-root)
