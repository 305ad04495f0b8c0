// What the screen benchmarks share: grabbing the X screen through a shared-memory image, regions
// of it, pointer and key events through XTest, a clock, and a program started in a process group
// of its own so that its web processes end with it.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/types.h>
#include <time.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vh::bench {

double ms_between(const timespec& from, const timespec& to);
timespec now();
timespec plus_ns(timespec t, long ns);
// Sleeps until `ms` milliseconds after `from`; a time already past returns at once.
void sleep_until(const timespec& from, double ms);

struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};
// "X,Y,W,H", or nothing when the text is not one.
std::optional<Region> parse_region(std::string_view text);

// The root window through a shared-memory image: one copy by the server, none by the client.
class ScreenGrabber {
public:
    explicit ScreenGrabber(Display* display);
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    bool ready() const { return attached_; }
    int width() const { return stride_; }

    // The screen's pixels, 32 bits each, row after row `width()` long, valid until the next grab.
    std::span<const std::uint32_t> grab() const;

private:
    Display* display_;
    Window root_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    bool attached_ = false;
    int stride_ = 0;
};

// Pixels that count as the program's content: the whole screen but for masked regions.
class ScreenMask {
public:
    ScreenMask(int width, std::size_t pixels, const std::vector<Region>& masked);
    // Whether a and b differ anywhere unmasked, inside `within` when given.
    bool differ(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                const std::optional<Region>& within = std::nullopt) const;

private:
    int width_;
    std::vector<bool> masked_;
};

// How many pixels of the region are within `tolerance` of the colour on each channel.
std::size_t pixels_near(std::span<const std::uint32_t> frame, int width, const Region& region, std::uint32_t rgb,
                        int tolerance);

// Presses and releases the first pointer button at (x, y), or a key by its keysym name.
void click_at(Display* display, int x, int y);
void move_to(Display* display, int x, int y);
bool press_key(Display* display, std::string_view keysym, bool with_control = false);

// The X display of DISPLAY when it has shared-memory images, else null with the reason printed.
Display* open_display(const char* program);

// Starts the program in a process group of its own, its standard output sent to standard error.
pid_t start_program(char** argv);
// Ends the program's whole group.
void end_program(pid_t pid);

}  // namespace vh::bench
