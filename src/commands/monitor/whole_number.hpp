#pragma once
// Numbers as the analysis and recorder texts print them.

#include <cmath>
#include <string>

namespace vh::monitor {

// A measured float as a whole number: nearest integer, an exact half to the
// even neighbour (92.5 -> "92", 93.5 -> "94").
std::string whole(float value);

// Non-finite values become 0, so a required float never reaches a file as null.
inline float finite_or_zero(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace vh::monitor
