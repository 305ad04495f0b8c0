#pragma once
// Wall-clock time in the units the records use.

#include <cstdint>

namespace vh::platform {

std::uint64_t unix_millis();
std::uint64_t unix_seconds();

}  // namespace vh::platform
