#pragma once
// The window icon compiled into the program: 32 x 32 pixels, 8-bit RGBA.

#include <span>

namespace vh::host {

inline constexpr int window_icon_size = 32;

std::span<const unsigned char> window_icon_rgba();

}  // namespace vh::host
