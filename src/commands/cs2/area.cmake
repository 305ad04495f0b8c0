# Full Unicode case mapping for setting names and key names.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
target_link_libraries(varnholt_core PUBLIC PkgConfig::ICU)
