#pragma once
// The system's random source.

#include <cstddef>
#include <span>

namespace vh::platform {

// Fills `out` from getrandom; throws std::system_error when the source fails.
void fill_random(std::span<std::byte> out);

}  // namespace vh::platform
