/*
 * Turns the X screen into arrays of 32-bit pixels, compares them, sends input through XTest and
 * runs the program being timed. A caller opens the display, builds a ScreenGrabber on it and tests
 * ready() before relying on its grabs. Spans from grab() go to ScreenMask::differ or pixels_near,
 * which index them row by row by the grabber's width. Each grab overwrites the same shared
 * segment, so a frame kept for comparison has to be copied first.
 */
#include "screen_grab.hpp"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vh::bench {

// Negative when `to` is the earlier time. From 1 s 900,000,000 ns to 2 s 100,000,000 ns it adds
// 1000 and -800, giving 200.
double ms_between(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 + static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

// Carries whole seconds out of tv_nsec, which clock_nanosleep requires to stay below one second:
// 995,000,000 plus 10,000,000 becomes 5,000,000 and one second more.
timespec plus_ns(timespec t, long ns) {
    t.tv_nsec += ns;
    while (t.tv_nsec >= 1'000'000'000) {
        t.tv_nsec -= 1'000'000'000;
        ++t.tv_sec;
    }
    return t;
}

// The deadline is absolute, so a loop that waits for n times its interval from one start doesn't
// add up the time its own work takes.
void sleep_until(const timespec& from, double ms) {
    const timespec at = plus_ns(from, static_cast<long>(ms * 1e6));
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

std::optional<Region> parse_region(std::string_view text) {
    Region r;
    // sscanf needs a terminating null, which a string_view doesn't promise.
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.width, &r.height) != 4) return std::nullopt;
    return r;
}

ScreenGrabber::ScreenGrabber(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
    const int screen = DefaultScreen(display);
    image_ =
        XShmCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
                        ZPixmap, nullptr, &shm_, static_cast<unsigned>(DisplayWidth(display, screen)),
                        static_cast<unsigned>(DisplayHeight(display, screen)));
    if (!image_) return;
    // In pixels, not bytes: a line of 5632 bytes gives 1408. This is what width() returns and what
    // rows are indexed by.
    stride_ = image_->bytes_per_line / 4;
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(image_->height),
                        IPC_CREAT | 0600);
    // An early return leaves attached_ false, which is how ready() reports the failure.
    if (shm_.shmid < 0) return;
    shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    attached_ = XShmAttach(display, &shm_) != 0;
    // Makes the server handle the attach request before the segment is marked for removal.
    XSync(display, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
}

ScreenGrabber::~ScreenGrabber() {
    if (attached_) XShmDetach(display_, &shm_);
    // Frees the XImage structure but not the shared pixels, which are detached separately below.
    if (image_) XDestroyImage(image_);
    if (shm_.shmaddr) shmdt(shm_.shmaddr);
}

std::span<const std::uint32_t> ScreenGrabber::grab() const {
    // Waits for the server's reply, so the pixels are in the segment when the span is returned.
    XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
    return {reinterpret_cast<const std::uint32_t*>(image_->data),
            static_cast<std::size_t>(stride_) * static_cast<std::size_t>(image_->height)};
}

// Regions are clipped to the screen: one with x -5 and width 10 masks columns 0 to 4. A width of 0
// gives height 0, which avoids the division and masks nothing.
ScreenMask::ScreenMask(int width, std::size_t pixels, const std::vector<Region>& masked)
    : width_(width), masked_(pixels, false) {
    const int height = width > 0 ? static_cast<int>(pixels / static_cast<std::size_t>(width)) : 0;
    for (const Region& r : masked)
        for (int y = std::max(0, r.y); y < std::min(height, r.y + r.height); ++y)
            for (int x = std::max(0, r.x); x < std::min(width, r.x + r.width); ++x)
                masked_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    true;
}

// Both frames must have the size the mask was built for, since one index serves a, b and masked_.
// Stops at the first unmasked difference.
bool ScreenMask::differ(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                        const std::optional<Region>& within) const {
    const int height = static_cast<int>(a.size() / static_cast<std::size_t>(width_));
    const Region r = within.value_or(Region{0, 0, width_, height});
    for (int y = std::max(0, r.y); y < std::min(height, r.y + r.height); ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = std::max(0, r.x); x < std::min(width_, r.x + r.width); ++x) {
            const std::size_t i = row + static_cast<std::size_t>(x);
            if (a[i] != b[i] && !masked_[i]) return true;
        }
    }
    return false;
}

std::size_t pixels_near(std::span<const std::uint32_t> frame, int width, const Region& region, std::uint32_t rgb,
                        int tolerance) {
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); };
    std::size_t near = 0;
    const int height = static_cast<int>(frame.size() / static_cast<std::size_t>(width));
    for (int y = std::max(0, region.y); y < std::min(height, region.y + region.height); ++y)
        for (int x = std::max(0, region.x); x < std::min(width, region.x + region.width); ++x) {
            const std::uint32_t pixel =
                frame[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            // Channels are compared one by one. With ff9100 and a tolerance of 40, green 0x91 is
            // 145, so 105 to 185 passes.
            bool close = true;
            for (int shift : {16, 8, 0})
                close = close && std::abs(channel(pixel, shift) - channel(rgb, shift)) <= tolerance;
            near += close;
        }
    return near;
}

void move_to(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, DefaultScreen(display), x, y, CurrentTime);
    // Sends the buffered event now; nothing here waits for a reply that would push it out.
    XFlush(display);
}

void click_at(Display* display, int x, int y) {
    move_to(display, x, y);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

// Returns false before sending anything when the name is no keysym or the keyboard has no key for
// it. Control goes down before the key and up after it, so the program sees the key with Control
// held.
bool press_key(Display* display, std::string_view keysym, bool with_control) {
    const KeySym sym = XStringToKeysym(std::string(keysym).c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) return false;
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    if (with_control) XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (with_control) XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
    return true;
}

Display* open_display(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (display && XShmQueryExtension(display)) return display;
    std::fprintf(stderr, "%s: no X display with shared-memory images\n", program);
    // On success the caller owns the connection and closes it.
    if (display) XCloseDisplay(display);
    return nullptr;
}

// argv must end with a null pointer, as execvp expects. A failed fork returns -1; a failed exec
// shows up later as a child that exited with 127.
pid_t start_program(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // its web processes with it, so they end together
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the benchmark's own output is its figures
        execvp(argv[0], argv);
        std::perror(argv[0]);
        // Skips the exit handlers and stdio buffers copied from the parent.
        std::_Exit(127);
    }
    // Set on both sides of the fork, so the group exists whichever process runs first and
    // end_program can signal it.
    if (pid > 0) setpgid(pid, pid);
    return pid;
}

// pid must be the group leader from start_program and not yet waited for.
void end_program(pid_t pid) {
    // The programs timed end on SIGTERM; waiting for that end is the whole wait.
    kill(-pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    kill(-pid, SIGKILL);  // whatever of the group outlived it
}

}  // namespace vh::bench
