// What a person sees while a program starts: runs the program on the X display of DISPLAY and
// grabs the whole screen every 10 ms, then prints, in milliseconds from the exec:
//   shown       the first grab that differs from the empty screen (a window, maybe one colour yet),
//   first       the first grab in which something is drawn (not a window still filled with one colour),
//   settled     the grab after which the screen did not change again until it had been still for
//               the quiet time ("unsettled" when the limit came first); every pixel counts but those
//               of the masked regions (live figures that change by design),
//   interactive with --click: clicks are sent at that point every 20 ms from the first picture on;
//               the first grab showing their effect, the region of --effect holding the colour
//               (a highlight that only a click brings); the run then ends without settling,
// the number of grabs and their median spacing, and the colour the window first showed ("fill R,G,B"
// when that grab was one colour, "fill drawn" when it already held a picture). The program's whole
// process group is ended afterwards.
//   bench-screen-watch [--quiet MS] [--limit MS] [--mask X,Y,W,H]... [--click X,Y --effect X,Y,W,H,RRGGBB]
//                      -- PROGRAM [ARG...]

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen_grab.hpp"

namespace {

using namespace vh::bench;

constexpr long grab_interval_ns = 10'000'000;
constexpr double click_interval_ms = 20;
// A highlight is this many pixels of its colour, each channel within the tolerance.
constexpr std::size_t effect_pixels = 20;
constexpr int effect_tolerance = 40;

// What a grab shows where it differs from the empty screen: nothing, one colour, or a picture.
struct Look {
    bool changed = false, drawn = false;
    std::uint32_t fill = 0;
};

Look look_at(std::span<const std::uint32_t> empty, std::span<const std::uint32_t> frame) {
    Look look;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (frame[i] == empty[i]) continue;
        if (!look.changed) {
            look.changed = true;
            look.fill = frame[i];
        } else if (frame[i] != look.fill) {
            look.drawn = true;
            break;
        }
    }
    return look;
}

struct Options {
    double quiet_ms = 1500, limit_ms = 20000;
    std::vector<Region> masks;
    std::optional<std::pair<int, int>> click;
    std::optional<Region> effect;
    std::uint32_t effect_rgb = 0;
    int program = 0;  // index of the program's name in argv
};

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    int arg = 1;
    for (; arg + 1 < argc && std::string_view(argv[arg]) != "--"; arg += 2) {
        const std::string_view option = argv[arg], value = argv[arg + 1];
        if (option == "--quiet") o.quiet_ms = std::atof(argv[arg + 1]);
        else if (option == "--limit") o.limit_ms = std::atof(argv[arg + 1]);
        else if (option == "--mask" && parse_region(value)) o.masks.push_back(*parse_region(value));
        else if (option == "--click") {
            int x = 0, y = 0;
            if (std::sscanf(argv[arg + 1], "%d,%d", &x, &y) != 2) return std::nullopt;
            o.click = {x, y};
        } else if (option == "--effect") {
            Region r;
            unsigned rgb = 0;
            if (std::sscanf(argv[arg + 1], "%d,%d,%d,%d,%x", &r.x, &r.y, &r.width, &r.height, &rgb) != 5)
                return std::nullopt;
            o.effect = r;
            o.effect_rgb = rgb;
        } else return std::nullopt;
    }
    if (arg + 1 >= argc || std::string_view(argv[arg]) != "--" || o.click.has_value() != o.effect.has_value())
        return std::nullopt;
    o.program = arg + 1;
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--quiet MS] [--limit MS] [--mask X,Y,W,H]... [--click X,Y --effect X,Y,W,H,RRGGBB] "
                     "-- PROGRAM [ARG...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = open_display(argv[0]);
    if (!display) return 1;
    std::optional<ScreenGrabber> grabber(std::in_place, display);
    if (!grabber->ready()) {
        std::fprintf(stderr, "%s: cannot attach a shared-memory image\n", argv[0]);
        return 1;
    }
    const std::span<const std::uint32_t> bare = grabber->grab();
    const std::vector<std::uint32_t> empty(bare.begin(), bare.end());
    const ScreenMask mask(grabber->width(), empty.size(), options->masks);
    // The pointer waits where it will click, as a player's would.
    if (options->click) move_to(display, options->click->first, options->click->second);

    const timespec exec_at = now();
    const pid_t pid = start_program(argv + options->program);
    if (pid < 0) return 1;

    std::vector<std::uint32_t> last = empty;
    std::optional<double> shown, first, interactive;
    Look shown_look;
    double settled = 0, clicked = -click_interval_ms;
    std::vector<double> spacing;
    double previous = 0;
    bool exited = false;
    timespec next = exec_at;
    for (;;) {
        next = plus_ns(next, grab_interval_ns);
        // A grab that ran late is followed at once by the next, not by a burst to catch up.
        if (ms_between(next, now()) > 0) next = now();
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
        const std::span<const std::uint32_t> frame = grabber->grab();
        const double at = ms_between(exec_at, now());
        spacing.push_back(at - previous);
        previous = at;
        if (mask.differ(frame, last)) {
            const Look look = look_at(empty, frame);
            if (!shown) {
                shown = at;
                shown_look = look;
            }
            if (!first && look.drawn) first = at;
            if (first) settled = at;
            std::copy(frame.begin(), frame.end(), last.begin());
        }
        if (options->click && first) {
            if (pixels_near(frame, grabber->width(), *options->effect, options->effect_rgb, effect_tolerance) >=
                effect_pixels) {
                interactive = at;
                break;
            }
            if (at - clicked >= click_interval_ms) {
                click_at(display, options->click->first, options->click->second);
                clicked = at;
            }
        }
        if (!exited && waitpid(pid, nullptr, WNOHANG) == pid) exited = true;
        if (exited || (!options->click && first && at - settled >= options->quiet_ms) || at >= options->limit_ms) break;
    }
    const bool still = first && previous - settled >= options->quiet_ms;
    if (!exited) end_program(pid);
    grabber.reset();
    XCloseDisplay(display);

    std::nth_element(spacing.begin(), spacing.begin() + static_cast<long>(spacing.size() / 2), spacing.end());
    const double median_spacing = spacing[spacing.size() / 2];
    const auto figure = [](const std::optional<double>& ms) {
        return ms ? std::to_string(static_cast<long>(*ms + 0.5)) : std::string("none");
    };
    std::printf("shown %s first %s", figure(shown).c_str(), figure(first).c_str());
    if (options->click) std::printf(" interactive %s", figure(interactive).c_str());
    else std::printf(" settled %s", still ? figure(settled).c_str() : first ? "unsettled" : "none");
    std::printf(" grabs %zu spacing %.1f", spacing.size(), median_spacing);
    if (shown && !shown_look.drawn)
        std::printf(" fill %u,%u,%u", (shown_look.fill >> 16) & 0xff, (shown_look.fill >> 8) & 0xff,
                    shown_look.fill & 0xff);
    else std::printf(" fill %s", shown ? "drawn" : "none");
    std::printf("%s\n", exited ? " exited" : "");
    return options->click ? (interactive ? 0 : 3) : (first && still ? 0 : 3);
}
