#pragma once
// The one top-level window: created hidden and undecorated, sized in logical
// pixels, never smaller than its minimum size.

#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "host/app_context.hpp"

namespace vh::host {

struct Point {
    int x = 0, y = 0;
};
struct Size {
    int width = 0, height = 0;
};

// A monitor in physical pixels.
struct MonitorInfo {
    std::optional<std::string> name;
    double scale_factor = 1;
    Point position;
    Size size;
    Point work_position;
    Size work_size;
};

class MainWindow {
public:
    MainWindow(const WindowConfig& config, std::span<const unsigned char> icon_rgba);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    GtkWindow* gtk() const { return window_; }
    const std::string& label() const { return label_; }

    std::optional<MonitorInfo> current_monitor() const;
    // Logical pixels, cut to what the monitors show and raised to the minimum.
    void set_size(int width, int height);
    void center();
    void show();
    void minimize();
    void close();
    void toggle_maximize();
    bool is_visible() const;
    bool is_maximized() const;
    int scale_factor() const;
    Size inner_size() const;  // physical pixels
    Point outer_position() const;  // physical pixels

    // Runs `task` on the GTK thread `delay_ms` after the window is first shown: for work the first
    // frame does not need.
    void after_first_shown(guint delay_ms, void (*task)());

    // Moves the window from the last primary press that `widget` received, once per press and only
    // while it is held; the second press of a double click toggles maximisation instead.
    void watch_presses(GtkWidget* widget);
    void start_dragging();
    // Presses within a few pixels of an edge of `widget`, which fills the window, resize the window
    // through the system; the pointer shows the edge's cursor there.
    void resize_from_edges(GtkWidget* widget);

private:
    Size logical_size() const;
    // Gives the hidden window's content its size, so that its page lays out and renders its first
    // frame at the size it is shown at.
    void size_hidden_content(Size size);
    // A window manager that maximises windows on request; with none, the window fills the work
    // area itself.
    bool manager_maximizes() const;
    void fill_work_area();
    void leave_work_area();

    GtkWindow* window_;
    std::string label_;
    Size minimum_;
    std::optional<Size> requested_;  // the size asked for, before the window manager confirms it
    struct Press {
        guint button;
        int root_x, root_y;
        guint32 time;
        bool second_of_double = false;
        bool released = false;
        bool handled = false;  // a press moves or maximises once, however often the page asks
    };
    std::optional<Press> last_press_;
    // Where the window was before it filled the work area on its own, while it does.
    struct Placement {
        Point position;
        Size size;
    };
    std::optional<Placement> restored_;
    GdkCursor* cursor_before_edge_ = nullptr;  // the page's cursor while the pointer is on an edge
    bool on_edge_ = false;
};

}  // namespace vh::host
