// Reads colours out of a window test's screenshot (a PNG of the whole X screen)
// through ImageMagick, so a test can tell what a person would see there.
#pragma once

#include <array>
#include <filesystem>

namespace vh::e2e {

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Brightness of a screen region, each 0 to 255.
struct Brightness {
    double mean = 0, darkest = 0, brightest = 0;
};

using Rgb = std::array<int, 3>;

Rgb pixel_at(const std::filesystem::path& png, int x, int y);
Brightness brightness(const std::filesystem::path& png, const Rect& region);
// How many pixels of the region differ noticeably between two screenshots.
long changed_pixels(const std::filesystem::path& before, const std::filesystem::path& after, const Rect& region);

}  // namespace vh::e2e
