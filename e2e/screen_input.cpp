// What a person waits for after each input: runs the program on the X display of DISPLAY, waits
// until its window has drawn and stayed still, then sends the steps of a file one after the other
// through XTest, grabbing the screen every 5 ms, and prints for each timed step, in milliseconds
// from its event:
//   drawn     the first grab in which the step's region differs from before the event,
//   complete  the last change of that region before the whole screen stayed still for the quiet
//             time (masked regions, live figures that change by design, never count),
//   then      with a second region: the first grab in which that one changed (a preview following).
// A step with no change within the limit prints "none". Steps, one a line:
//   NAME click X,Y REGION [REGION2]      (REGION as X,Y,W,H in screen pixels)
//   NAME key KEYSYM REGION [REGION2]     (KEYSYM an X keysym name, "ctrl+" before it holds Control)
// A NAME of "-" does the step without timing it (focusing a box, say) and waits for stillness.
//   bench-screen-input --steps FILE [--quiet MS] [--limit MS] [--mask X,Y,W,H]... -- PROGRAM [ARG...]

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "screen_grab.hpp"

namespace {

using namespace vh::bench;

constexpr long grab_interval_ns = 5'000'000;
constexpr double start_quiet_ms = 1000, start_limit_ms = 60000;

struct Step {
    std::string name, kind, what;
    Region region;
    std::optional<Region> then;
};

std::optional<std::vector<Step>> read_steps(const char* path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<Step> steps;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Step step;
        std::string region, then;
        if (!(words >> step.name >> step.kind >> step.what >> region)) continue;
        const auto r = parse_region(region);
        if (!r || (step.kind != "click" && step.kind != "key")) return std::nullopt;
        step.region = *r;
        if (words >> then) step.then = parse_region(then);
        steps.push_back(step);
    }
    return steps;
}

void act(Display* display, const Step& step) {
    if (step.kind == "click") {
        int x = 0, y = 0;
        std::sscanf(step.what.c_str(), "%d,%d", &x, &y);
        click_at(display, x, y);
        return;
    }
    const bool control = step.what.starts_with("ctrl+");
    press_key(display, control ? std::string_view(step.what).substr(5) : std::string_view(step.what), control);
}

class Watch {
public:
    Watch(Display* display, const std::vector<Region>& masks)
        : grabber_(display), mask_(grabber_.width(), grabber_.grab().size(), masks) {
        const auto frame = grabber_.grab();
        last_.assign(frame.begin(), frame.end());
    }
    bool ready() const { return grabber_.ready(); }

    // Grabs until the screen has been still for `quiet_ms`, or the limit; false at the limit.
    bool wait_still(double quiet_ms, double limit_ms) {
        const timespec from = now();
        double changed = 0;
        for (int n = 1;; ++n) {
            sleep_until(from, static_cast<double>(n) * grab_interval_ns / 1e6);
            const double at = ms_between(from, now());
            if (take()) changed = at;
            if (at - changed >= quiet_ms) return true;
            if (at >= limit_ms) return false;
        }
    }

    // Times one step from its event.
    std::string time(Display* display, const Step& step, double quiet_ms, double limit_ms) {
        const std::vector<std::uint32_t> before = last_;
        const timespec from = now();
        act(display, step);
        std::optional<double> drawn, then;
        double complete = 0, changed = 0;
        for (int n = 1;; ++n) {
            sleep_until(from, static_cast<double>(n) * grab_interval_ns / 1e6);
            const auto frame = grabber_.grab();
            const double at = ms_between(from, now());
            if (mask_.differ(frame, last_)) {
                changed = at;
                if (mask_.differ(frame, last_, step.region)) {
                    drawn = drawn.value_or(at);
                    complete = at;
                }
                if (step.then && !then && mask_.differ(frame, before, step.then)) then = at;
                last_.assign(frame.begin(), frame.end());
            }
            if ((drawn && at - changed >= quiet_ms) || at >= limit_ms) break;
        }
        const auto figure = [](const std::optional<double>& ms) {
            return ms ? std::to_string(static_cast<long>(*ms + 0.5)) : std::string("none");
        };
        std::string line = step.name + " drawn " + figure(drawn) + " complete " +
                           figure(drawn ? std::optional(complete) : std::nullopt);
        if (step.then) line += " then " + figure(then);
        return line;
    }

private:
    bool take() {
        const auto frame = grabber_.grab();
        if (!mask_.differ(frame, last_)) return false;
        last_.assign(frame.begin(), frame.end());
        return true;
    }

    ScreenGrabber grabber_;
    ScreenMask mask_;
    std::vector<std::uint32_t> last_;
};

}  // namespace

int main(int argc, char** argv) {
    const char* steps_file = nullptr;
    double quiet_ms = 400, limit_ms = 10000;
    std::vector<Region> masks;
    int arg = 1;
    for (; arg + 1 < argc && std::string_view(argv[arg]) != "--"; arg += 2) {
        const std::string_view option = argv[arg];
        if (option == "--steps") steps_file = argv[arg + 1];
        else if (option == "--quiet") quiet_ms = std::atof(argv[arg + 1]);
        else if (option == "--limit") limit_ms = std::atof(argv[arg + 1]);
        else if (option == "--mask" && parse_region(argv[arg + 1])) masks.push_back(*parse_region(argv[arg + 1]));
        else break;
    }
    const auto steps = steps_file ? read_steps(steps_file) : std::nullopt;
    if (!steps || arg + 1 >= argc || std::string_view(argv[arg]) != "--") {
        std::fprintf(stderr,
                     "usage: %s --steps FILE [--quiet MS] [--limit MS] [--mask X,Y,W,H]... -- PROGRAM [ARG...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = open_display(argv[0]);
    if (!display) return 1;
    const pid_t pid = start_program(argv + arg + 1);
    if (pid < 0) return 1;
    int status = 0;
    {
        Watch watch(display, masks);
        if (!watch.ready()) {
            std::fprintf(stderr, "%s: cannot attach a shared-memory image\n", argv[0]);
            status = 1;
        } else if (!watch.wait_still(start_quiet_ms, start_limit_ms)) {
            std::fprintf(stderr, "%s: the program's window never stayed still\n", argv[0]);
            status = 3;
        } else {
            for (const Step& step : *steps) {
                if (waitpid(pid, nullptr, WNOHANG) == pid) {
                    std::fprintf(stderr, "%s: the program ended\n", argv[0]);
                    return 3;
                }
                if (step.name == "-") {
                    act(display, step);
                    watch.wait_still(quiet_ms, limit_ms);
                    continue;
                }
                std::printf("%s\n", watch.time(display, step, quiet_ms, limit_ms).c_str());
                std::fflush(stdout);
            }
        }
    }
    end_program(pid);
    XCloseDisplay(display);
    return status;
}
