#pragma once
// Shared by the fuzz targets: the input as text, and a check that stops the
// run (a crash libFuzzer reports with the input) when a round trip differs.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vh::fuzz {

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void require_same(const std::string& first, const std::string& again, const char* what) {
    if (first == again) return;
    std::fprintf(stderr, "%s does not read back identically:\n--- first\n%s\n--- again\n%s\n", what, first.c_str(),
                 again.c_str());
    std::abort();
}

}  // namespace vh::fuzz
