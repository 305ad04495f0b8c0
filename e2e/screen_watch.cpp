// What a person sees while a program starts: runs the program on the X display of DISPLAY and
// grabs the whole screen every 10 ms, then prints, in milliseconds from the exec:
//   shown   the first grab that differs from the empty screen (a window, maybe one colour yet),
//   first   the first grab in which something is drawn (not a window still filled with one colour),
//   settled the grab after which the screen did not change again until it had been still for
//           the quiet time (or "unsettled" when the limit came first),
// the number of grabs and their median spacing, and the colour the window first showed ("fill R,G,B"
// when that grab was one colour, "fill drawn" when it already held a picture). The program's whole
// process group is ended afterwards. With --live, once something is drawn a grab that differs from
// the last counted picture in at most that many pixels is a live figure's update (a digit or two),
// which animates by design, and is not counted as a change.
//   bench-screen-watch [--quiet MS] [--limit MS] [--live PIXELS] -- PROGRAM [ARG...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

constexpr long grab_interval_ns = 10'000'000;

double ms_between(const timespec& from, const timespec& to) {
    return static_cast<double>(to.tv_sec - from.tv_sec) * 1e3 + static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e6;
}

timespec now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

timespec plus_ns(timespec t, long ns) {
    t.tv_nsec += ns;
    while (t.tv_nsec >= 1'000'000'000) {
        t.tv_nsec -= 1'000'000'000;
        ++t.tv_sec;
    }
    return t;
}

// The root window through a shared-memory image: one copy by the server, none by the client.
class ScreenGrabber {
public:
    explicit ScreenGrabber(Display* display) : display_(display), root_(DefaultRootWindow(display)) {
        const int screen = DefaultScreen(display);
        image_ = XShmCreateImage(display, DefaultVisual(display, screen), static_cast<unsigned>(DefaultDepth(display, screen)),
                                 ZPixmap, nullptr, &shm_, static_cast<unsigned>(DisplayWidth(display, screen)),
                                 static_cast<unsigned>(DisplayHeight(display, screen)));
        if (!image_) return;
        shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(image_->height),
                            IPC_CREAT | 0600);
        if (shm_.shmid < 0) return;
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        attached_ = XShmAttach(display, &shm_) != 0;
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
    }
    ~ScreenGrabber() {
        if (attached_) XShmDetach(display_, &shm_);
        if (image_) XDestroyImage(image_);
        if (shm_.shmaddr) shmdt(shm_.shmaddr);
    }
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    bool ready() const { return attached_; }

    // The screen's pixels, 32 bits each, valid until the next grab.
    std::span<const std::uint32_t> grab() const {
        XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
        return {reinterpret_cast<const std::uint32_t*>(image_->data), pixel_count()};
    }

private:
    std::size_t pixel_count() const {
        return static_cast<std::size_t>(image_->bytes_per_line / 4) * static_cast<std::size_t>(image_->height);
    }

    Display* display_;
    Window root_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    bool attached_ = false;
};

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

std::size_t pixels_between(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b) {
    std::size_t differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i];
    return differ;
}

pid_t start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // its web processes with it, so they end together
        dup2(STDERR_FILENO, STDOUT_FILENO);  // this program's own output is the one line
        execvp(argv[0], argv);
        std::perror(argv[0]);
        std::_Exit(127);
    }
    if (pid > 0) setpgid(pid, pid);
    return pid;
}

void end_group(pid_t pid) {
    kill(-pid, SIGTERM);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            kill(-pid, SIGKILL);  // whatever of the group outlived it
            return;
        }
        usleep(10'000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    double quiet_ms = 1500, limit_ms = 20000;
    std::size_t live_pixels = 0;
    int arg = 1;
    for (; arg < argc && std::string_view(argv[arg]) != "--"; ++arg) {
        const std::string_view option = argv[arg];
        if (arg + 1 >= argc) break;
        if (option == "--quiet") quiet_ms = std::atof(argv[++arg]);
        else if (option == "--limit") limit_ms = std::atof(argv[++arg]);
        else if (option == "--live") live_pixels = static_cast<std::size_t>(std::atol(argv[++arg]));
    }
    if (arg + 1 >= argc) {
        std::fprintf(stderr, "usage: %s [--quiet MS] [--limit MS] [--live PIXELS] -- PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "%s: no X display with shared-memory images\n", argv[0]);
        return 1;
    }
    std::optional<ScreenGrabber> grabber(std::in_place, display);
    if (!grabber->ready()) {
        std::fprintf(stderr, "%s: cannot attach a shared-memory image\n", argv[0]);
        return 1;
    }
    const std::span<const std::uint32_t> bare = grabber->grab();
    const std::vector<std::uint32_t> empty(bare.begin(), bare.end());

    const timespec exec_at = now();
    const pid_t pid = start(argv + arg + 1);
    if (pid < 0) return 1;

    std::vector<std::uint32_t> last = empty;
    std::optional<double> shown, first;
    Look shown_look;
    double settled = 0;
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
        const bool live_update = first && live_pixels > 0 && pixels_between(frame, last) <= live_pixels;
        if (!live_update && !std::equal(frame.begin(), frame.end(), last.begin())) {
            const Look look = look_at(empty, frame);
            if (!shown) {
                shown = at;
                shown_look = look;
            }
            if (!first && look.drawn) first = at;
            if (first) settled = at;
            std::copy(frame.begin(), frame.end(), last.begin());
        }
        if (!exited && waitpid(pid, nullptr, WNOHANG) == pid) exited = true;
        if (exited || (first && at - settled >= quiet_ms) || at >= limit_ms) break;
    }
    const bool still = first && previous - settled >= quiet_ms;
    if (!exited) end_group(pid);
    grabber.reset();
    XCloseDisplay(display);

    std::nth_element(spacing.begin(), spacing.begin() + static_cast<long>(spacing.size() / 2), spacing.end());
    const double median_spacing = spacing[spacing.size() / 2];
    if (shown) std::printf("shown %.0f ", *shown);
    else std::printf("shown none ");
    if (!first) std::printf("first none settled none");
    else if (!still) std::printf("first %.0f settled unsettled", *first);
    else std::printf("first %.0f settled %.0f", *first, settled);
    std::printf(" grabs %zu spacing %.1f", spacing.size(), median_spacing);
    if (shown && !shown_look.drawn)
        std::printf(" fill %u,%u,%u", (shown_look.fill >> 16) & 0xff, (shown_look.fill >> 8) & 0xff, shown_look.fill & 0xff);
    else std::printf(" fill %s", shown ? "drawn" : "none");
    std::printf("%s\n", exited ? " exited" : "");
    return first && still ? 0 : 3;
}
