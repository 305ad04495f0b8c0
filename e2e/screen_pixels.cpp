/*
 * Answers questions about a screenshot by running ImageMagick's convert or compare and parsing the
 * numbers it prints. Each query builds a command line, passes it through one helper that throws
 * when the tool cannot do its work, and reads the result from a string stream.
 */
#include "screen_pixels.hpp"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/process.hpp"

namespace vh::e2e {
namespace {

// ImageMagick's WxH+X+Y form: x 48, y 48, width 200, height 40 becomes 200x40+48+48.
std::string geometry(const Rect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
           std::to_string(r.y);
}

// What ImageMagick printed; `from_err` for compare, which reports on standard error.
std::string magick(const std::vector<std::string>& argv, bool from_err = false) {
    const auto run = platform::run_process(argv, std::chrono::seconds(30));
    // compare exits 1 when the pictures differ; only a start failure or a crash is an error.
    if (!run.started || run.timed_out || run.exit_code < 0 || run.exit_code > 1)
        throw std::runtime_error(argv[0] + " failed: " + run.err + run.start_error);
    return from_err ? run.err : run.out;
}

}  // namespace

Rgb pixel_at(const std::filesystem::path& png, int x, int y) {
    // An fx pixel reference such as p{148,68}; its channels run from 0 to 1, hence the factor 255.
    const std::string p = "p{" + std::to_string(x) + "," + std::to_string(y) + "}";
    std::istringstream in(
        magick({"convert", png.string(), "-format",
                "%[fx:int(255*" + p + ".r)] %[fx:int(255*" + p + ".g)] %[fx:int(255*" + p + ".b)]", "info:"}));
    Rgb rgb{};
    in >> rgb[0] >> rgb[1] >> rgb[2];
    return rgb;
}

Brightness brightness(const std::filesystem::path& png, const Rect& region) {
    // Gray conversion comes before the statistics, so they describe one brightness value per
    // pixel.
    std::istringstream in(magick({"convert", png.string(), "-crop", geometry(region), "+repage", "-colorspace", "Gray",
                                  "-format", "%[fx:mean*255] %[fx:minima*255] %[fx:maxima*255]", "info:"}));
    Brightness b;
    in >> b.mean >> b.darkest >> b.brightest;
    return b;
}

// AE counts the pixels whose colours differ by more than the 10% fuzz. Both files get the same
// crop, so equal areas are compared.
long changed_pixels(const std::filesystem::path& before, const std::filesystem::path& after, const Rect& region) {
    const std::string crop = geometry(region);
    std::istringstream in(magick({"compare", "-metric", "AE", "-fuzz", "10%", before.string() + "[" + crop + "]",
                                  after.string() + "[" + crop + "]", "null:"},
                                 true));
    // Large counts can be printed with an exponent: from 1.27846e+06 a long would read just 1, a
    // double gives 1278460.
    double count = 0;
    in >> count;
    return static_cast<long>(count);
}

}  // namespace vh::e2e
