// The undecorated window as a desktop window under X11, with a window manager and
// with none: the title bar's double click maximises and restores it, and its edges
// resize it down to its minimum. The pointer is the X server's, moved by xdotool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "window_run.hpp"

namespace {

using vh::e2e::run_window;
using vh::e2e::text;
using vh::test::TempDir;

// Waits on the window's own size events: each one the page sees as a resize of its viewport.
constexpr const char* window_helpers = R"(
    const host = window.__VARNHOLT_HOST__;
    const win = host.currentWindow();
    const viewport = () => innerWidth + "x" + innerHeight;
    const sized = (what, test, ms = 30000) => new Promise((resolve, reject) => {
      const timer = setTimeout(() => done(new Error("timed out waiting for " + what + ": " + viewport())), ms);
      const done = (error) => {
        clearTimeout(timer);
        removeEventListener("resize", check);
        error ? reject(error) : resolve(viewport());
      };
      const check = () => test() && done();
      addEventListener("resize", check);
      check();
    });
    const pointer = (at, more) => host.invoke("e2e_pointer", { x: Math.round(at.x), y: Math.round(at.y), ...more });
    await sized("the fitted window", () => viewport() === "1360x860");
)";

constexpr const char* maximise_flow = R"(
    const onTitleBar = async () => {
      const at = await win.outerPosition();
      const bar = document.querySelector("header[data-varnholt-drag-region]").getBoundingClientRect();
      return { x: at.x + bar.x + bar.width / 3, y: at.y + bar.y + bar.height / 2 };
    };
    const isMaximised = () => host.invoke("plugin:window|is_maximized");
    await pointer(await onTitleBar(), { clicks: 2 });
    const maximised = await sized("the maximised window", () => innerWidth === screen.width && innerHeight === screen.height);
    const stateMaximised = await isMaximised();
    await pointer(await onTitleBar(), { clicks: 2 });
    const restored = await sized("the restored window", () => viewport() === "1360x860");
    return { maximised, stateMaximised, restored, stateRestored: await isMaximised() };
)";

// Grabs the bottom-right corner and drags it up and left beyond the minimum size. The drag is
// the system's, so its grab may begin after the first moves: the pointer keeps moving until the
// window follows, then goes where the drag ends.
constexpr const char* corner_flow = R"(
    const at = await win.outerPosition();
    const corner = { x: at.x + innerWidth - 2, y: at.y + innerHeight - 2 };
    await pointer(corner, { hold: true });
    let step = 0;
    let moved = false;
    const following = sized("the window following the corner", () => viewport() !== "1360x860").then(() => (moved = true));
    while (!moved) {
      step = step === 10 ? 11 : 10;
      await pointer({ x: corner.x - step, y: corner.y - step });
    }
    await following;
    const end = { x: corner.x - 500, y: corner.y - 400 };
    await pointer(end);
    const smallest = await sized("the smallest window", () => viewport() === "1120x600");
    await pointer(end, { hold: false });
    return { smallest, size: await win.innerSize() };
)";

struct Desktop {
    const char* name;
    std::vector<std::string> env;
};

const Desktop desktops[] = {
    {"no window manager", {}},
    {"openbox", {"VARNHOLT_WINDOW_MANAGER=openbox"}},
};

TEST(DesktopWindow, TheTitleBarsDoubleClickMaximisesAndRestores) {
    for (const Desktop& desktop : desktops) {
        TempDir home;
        const auto run = run_window(home, std::string(window_helpers) + maximise_flow, "1920x1080x24",
                                    std::chrono::seconds(90), desktop.env);
        EXPECT_EQ(text(run.result),
                  R"({"maximised":"1920x1080","stateMaximised":true,"restored":"1360x860","stateRestored":false})")
            << desktop.name << "\n"
            << run.process.err;
    }
}

TEST(DesktopWindow, DraggingACornerResizesTheWindowDownToItsMinimum) {
    for (const Desktop& desktop : desktops) {
        TempDir home;
        const auto run = run_window(home, std::string(window_helpers) + corner_flow, "1920x1080x24",
                                    std::chrono::seconds(90), desktop.env);
        EXPECT_EQ(text(run.result), R"({"smallest":"1120x600","size":{"width":1120,"height":600}})")
            << desktop.name << "\n"
            << run.process.err;
    }
}

}  // namespace
