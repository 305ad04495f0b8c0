/*
 * Creates the GTK window and carries out what callers ask of it: size, place, maximising, dragging
 * and edge resizing. GTK is given logical pixels; the public size and position getters multiply by
 * the scale factor. set_size() notes its request in requested_, which logical_size() prefers until
 * the configure handler connected by watch_presses() sees the window reach that size. The press
 * handlers note the last press, and start_dragging() uses it up. Where no window manager
 * maximises, toggle_maximize() fills the work area itself and restored_ holds the way back.
 */
#include "host/gtk_callback.hpp"
#include "host/main_window.hpp"

#include <gdk/gdkx.h>

#include <algorithm>

#include "host/window_edges.hpp"
#include "host/window_icon.hpp"

namespace vh::host {
namespace {

GdkPixbuf* icon_pixbuf(std::span<const unsigned char> rgba) {
    // A wrong byte count gives no icon instead of a pixbuf that reads past the end of the data.
    if (rgba.size() != static_cast<std::size_t>(window_icon_size * window_icon_size * 4)) return nullptr;
    // The bytes are not copied: the pixbuf reads the caller's array for as long as it lives, so
    // that array must stay in place as long as the icon is in use. The pixbuf holds its own
    // reference to the GBytes, so this one can be dropped.
    GBytes* bytes = g_bytes_new_static(rgba.data(), rgba.size());
    GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, window_icon_size,
                                                  window_icon_size, window_icon_size * 4);
    g_bytes_unref(bytes);
    return pixbuf;
}

// Without a monitor to go by, a window this large is still drawn.
constexpr Size extent_without_monitors{8192, 8192};

// What the monitors together show, in logical pixels: the web view draws a window
// of any size asked for, and one of tens of thousands of pixels a side ends its process.
Size monitors_extent(GdkDisplay* display) {
    const int count = gdk_display_get_n_monitors(display);
    if (count == 0) return extent_without_monitors;
    GdkRectangle all;
    gdk_monitor_get_geometry(gdk_display_get_monitor(display, 0), &all);
    for (int i = 1; i < count; ++i) {
        GdkRectangle one;
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &one);
        // Grows the bounding box that started with the first monitor: two 1920 x 1080 monitors
        // side by side give 3840 x 1080. Gaps between monitors count as part of it.
        gdk_rectangle_union(&all, &one, &all);
    }
    return {all.width, all.height};
}

}  // namespace

MainWindow::MainWindow(const WindowConfig& config, std::span<const unsigned char> icon_rgba)
    : window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))),
      label_(config.label),
      minimum_{config.min_width, config.min_height} {
    gtk_window_set_title(window_, config.title.c_str());
    gtk_window_set_decorated(window_, config.decorations);
    gtk_window_set_resizable(window_, config.resizable);
    GdkGeometry hints{};
    hints.min_width = config.min_width;
    hints.min_height = config.min_height;
    // The same minimum is kept in minimum_, because set_size() works out the size it records by
    // itself; without that, requested_ could name a size the window never takes.
    gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_window_set_default_size(window_, config.width, config.height);
    gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    if (GdkPixbuf* icon = icon_pixbuf(icon_rgba)) {
        gtk_window_set_icon(window_, icon);
        g_object_unref(icon);
    }
}

std::optional<MonitorInfo> MainWindow::current_monitor() const {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
    // Until it is realized the window has no GdkWindow and so is on no monitor yet. The primary
    // monitor is taken then, and the first one if none is marked primary.
    GdkMonitor* monitor =
        gdk_window ? gdk_display_get_monitor_at_window(display, gdk_window) : gdk_display_get_primary_monitor(display);
    if (!monitor) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return std::nullopt;
    const int scale = gdk_monitor_get_scale_factor(monitor);
    GdkRectangle geometry, work;
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    MonitorInfo info;
    if (const char* model = gdk_monitor_get_model(monitor)) info.name = model;
    info.scale_factor = scale;
    // GDK reports logical coordinates, and MonitorInfo holds physical ones: at scale 2, x = 1920
    // becomes 3840.
    info.position = {geometry.x * scale, geometry.y * scale};
    info.size = {geometry.width * scale, geometry.height * scale};
    info.work_position = {work.x * scale, work.y * scale};
    info.work_size = {work.width * scale, work.height * scale};
    return info;
}

void MainWindow::set_size(int width, int height) {
    const Size extent = monitors_extent(gtk_widget_get_display(GTK_WIDGET(window_)));
    // The minimum is applied last, so it wins on monitors smaller than it. With an extent of 1920
    // and a minimum of 400, a width of 50000 becomes 1920 and a width of 100 becomes 400.
    const Size size{std::max(std::min(width, extent.width), minimum_.width),
                    std::max(std::min(height, extent.height), minimum_.height)};
    // GTK carries out a resize later, so the size is noted here; a center() straight after
    // set_size() then reckons with the new size and not the old one.
    requested_ = size;
    gtk_window_resize(window_, size.width, size.height);
    size_hidden_content(size);
}

// GTK allocates a window's content only when the window is shown: without this the page would lay
// its first frame out at 0 x 0 while hidden, and again, whole, at the window's size once shown.
void MainWindow::size_hidden_content(Size size) {
    GtkWidget* content = gtk_bin_get_child(GTK_BIN(window_));
    if (!content || gtk_widget_get_mapped(GTK_WIDGET(window_))) return;
    // GTK ignores an allocation for a child that is not visible, so the child is marked visible
    // first. Nothing appears on screen while its window is unmapped.
    gtk_widget_show(content);
    GtkAllocation area{0, 0, size.width, size.height};
    gtk_widget_size_allocate(content, &area);
}

Size MainWindow::logical_size() const {
    if (requested_) return *requested_;
    Size size;
    gtk_window_get_size(window_, &size.width, &size.height);
    return size;
}

void MainWindow::center() {
    const auto monitor = current_monitor();
    if (!monitor) return;
    const double scale = monitor->scale_factor;
    const Size size = logical_size();
    // Divided back to logical pixels, which gtk_window_move takes. A work area 1920 wide at x = 0
    // and a window 800 wide give x = 560. A window larger than the work area gets a negative
    // offset and sticks out equally on both sides.
    const int x = static_cast<int>(monitor->work_position.x / scale) +
                  (static_cast<int>(monitor->work_size.width / scale) - size.width) / 2;
    const int y = static_cast<int>(monitor->work_position.y / scale) +
                  (static_cast<int>(monitor->work_size.height / scale) - size.height) / 2;
    gtk_window_move(window_, x, y);
}

void MainWindow::show() {
    gtk_widget_show_all(GTK_WIDGET(window_));
    gtk_window_present(window_);
}

void MainWindow::after_first_shown(guint delay_ms, void (*task)()) {
    struct Pending {
        guint delay_ms;
        void (*task)();
        gulong handler = 0;
    };
    // Pending belongs first to the map handler and then to the timeout, which deletes it after the
    // task. If the window is already mapped at the time of the call, the task waits until it is
    // mapped again, so call this before show().
    auto* pending = new Pending{delay_ms, task};
    pending->handler =
        g_signal_connect(window_, "map-event", as_callback([](GtkWidget* widget, GdkEvent*, gpointer data) -> gboolean {
                             auto* shown = static_cast<Pending*>(data);
                             // The handler removes itself, because a window can be mapped again
                             // later; a second run would start the task again with a Pending that
                             // may be deleted already.
                             g_signal_handler_disconnect(widget, shown->handler);
                             g_timeout_add(
                                 shown->delay_ms,
                                 [](gpointer later) -> gboolean {
                                     auto* due = static_cast<Pending*>(later);
                                     due->task();
                                     delete due;
                                     return G_SOURCE_REMOVE;
                                 },
                                 shown);
                             return FALSE;
                         }),
                         pending);
}

void MainWindow::minimize() { gtk_window_iconify(window_); }

void MainWindow::close() { gtk_window_close(window_); }

void MainWindow::toggle_maximize() {
    // Tested first: a window that filled the work area itself is not maximised as far as GTK
    // knows, so only restored_ can tell that it has to go back.
    if (restored_) leave_work_area();
    else if (gtk_window_is_maximized(window_)) gtk_window_unmaximize(window_);
    else if (manager_maximizes()) gtk_window_maximize(window_);
    else fill_work_area();
}

bool MainWindow::manager_maximizes() const {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
    // Only X11 has this list of supported hints to ask. With no window manager there, or one that
    // does not list the hint, a maximise request would have no effect. On other displays the
    // request is left to the compositor.
    if (!GDK_IS_X11_DISPLAY(display)) return true;
    return gdk_x11_screen_supports_net_wm_hint(gtk_widget_get_screen(GTK_WIDGET(window_)),
                                               gdk_atom_intern_static_string("_NET_WM_STATE_MAXIMIZED_VERT"));
}

void MainWindow::fill_work_area() {
    const auto monitor = current_monitor();
    if (!monitor) return;
    Placement before;
    // Position and size are read before the window changes; after set_size(), logical_size() would
    // return the work area's size and the old one would be lost.
    gtk_window_get_position(window_, &before.position.x, &before.position.y);
    before.size = logical_size();
    const double scale = monitor->scale_factor;
    gtk_window_move(window_, static_cast<int>(monitor->work_position.x / scale),
                    static_cast<int>(monitor->work_position.y / scale));
    set_size(static_cast<int>(monitor->work_size.width / scale), static_cast<int>(monitor->work_size.height / scale));
    // From here on is_maximized() is true, which also switches off resizing from the edges.
    restored_ = before;
}

void MainWindow::leave_work_area() {
    // Copied, not referenced, because the reset on the next line ends the stored value.
    const Placement before = *restored_;
    restored_.reset();
    // The old size passes through set_size() again, so it is cut to the monitors present now,
    // which may be fewer than before.
    set_size(before.size.width, before.size.height);
    gtk_window_move(window_, before.position.x, before.position.y);
}

bool MainWindow::is_visible() const { return gtk_widget_get_visible(GTK_WIDGET(window_)); }

bool MainWindow::is_maximized() const { return restored_ || gtk_window_is_maximized(window_); }

int MainWindow::scale_factor() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }

Size MainWindow::inner_size() const {
    // While a request is pending this reports the size asked for, even if the window has not
    // reached it.
    const Size size = logical_size();
    const int scale = scale_factor();
    return {size.width * scale, size.height * scale};
}

Point MainWindow::outer_position() const {
    Point p;
    gtk_window_get_position(window_, &p.x, &p.y);
    const int scale = scale_factor();
    return {p.x * scale, p.y * scale};
}

void MainWindow::watch_presses(GtkWidget* widget) {
    // The handlers here hold this object as a plain pointer, so it must outlive the widget's and
    // the window's events. They return FALSE, so the page still receives its presses and releases.
    g_signal_connect(
        widget, "button-press-event", as_callback([](GtkWidget*, GdkEventButton* event, gpointer self) -> gboolean {
            auto& last = static_cast<MainWindow*>(self)->last_press_;
            // The toolkit follows a press with a double-press event when it completes a
            // double click. The page cannot tell: a move started by the first press
            // takes its release away, so the page may count the second as a first.
            if (event->type == GDK_2BUTTON_PRESS) {
                // A double click arrives as press, release, press, double press. The second press
                // has already replaced the first in last, so the mark lands on the second.
                if (last && last->button == event->button) last->second_of_double = true;
            } else if (event->type == GDK_BUTTON_PRESS) {
                // Position and time are kept because the drag starts later, after this event is
                // gone, and the window manager needs them to take over the pointer. The new value
                // also clears the three flags.
                last =
                    Press{event->button, static_cast<int>(event->x_root), static_cast<int>(event->y_root), event->time};
            }
            return FALSE;
        }),
        this);
    g_signal_connect(widget, "button-release-event",
                     as_callback([](GtkWidget*, GdkEventButton* event, gpointer self) -> gboolean {
                         auto& last = static_cast<MainWindow*>(self)->last_press_;
                         if (last && last->button == event->button) last->released = true;
                         return FALSE;
                     }),
                     this);
    // Once the window has its asked-for size, its own size is the truth again.
    g_signal_connect(window_, "configure-event",
                     as_callback([](GtkWidget*, GdkEventConfigure* event, gpointer self) -> gboolean {
                         auto& requested = static_cast<MainWindow*>(self)->requested_;
                         // Both sides must match. An event for a mere move or for an earlier size
                         // leaves the request standing.
                         if (requested && requested->width == event->width && requested->height == event->height)
                             requested.reset();
                         return FALSE;
                     }),
                     this);
}

void MainWindow::start_dragging() {
    if (!last_press_ || last_press_->handled) return;
    // Set before the outcome is known, so a press that leads to nothing is used up as well;
    // further calls do nothing until the next press.
    last_press_->handled = true;
    // Comes before the check for a release, so a quick second click toggles even when the button
    // is already up again.
    if (last_press_->second_of_double) return toggle_maximize();
    // A drag started after the release would leave the window stuck to a pointer with no button
    // held.
    if (last_press_->released) return;
    gtk_window_begin_move_drag(window_, static_cast<gint>(last_press_->button), last_press_->root_x,
                               last_press_->root_y, last_press_->time);
}

namespace {

const char* edge_cursor_name(WindowEdge edge) {
    // Indexed by the edge's value. The order is that of GdkWindowEdge, from north-west at 0 to
    // south-east at 7, to which the press handler below casts the same value, so the two must stay
    // in step.
    static constexpr const char* names[] = {"nw-resize", "n-resize",  "ne-resize", "w-resize",
                                            "e-resize",  "sw-resize", "s-resize",  "se-resize"};
    return names[static_cast<int>(edge)];
}

}  // namespace

void MainWindow::resize_from_edges(GtkWidget* view) {
    // A class local to a member function, so its helpers can reach MainWindow's private fields.
    struct Edges {
        static std::optional<WindowEdge> under(MainWindow& self, GtkWidget* widget, GdkWindow* window, double x,
                                               double y) {
            // An event from another GdkWindow carries coordinates relative to that window, which
            // cannot be measured against this widget's size. A maximised window or one of fixed
            // size has no edges to pull.
            if (window != gtk_widget_get_window(widget) || self.is_maximized() ||
                !gtk_window_get_resizable(self.window_))
                return std::nullopt;
            return edge_at(gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget),
                           static_cast<int>(x), static_cast<int>(y));
        }
        // Shows the edge's cursor while on an edge and gives the page its own back after.
        static void point_at(MainWindow& self, GdkWindow* window, std::optional<WindowEdge> edge) {
            // Only the step onto an edge saves the cursor; moving on from a side to a corner would
            // otherwise save the edge's cursor as the page's. on_edge_ is a flag of its own
            // because a page without a cursor leaves a null here, which is a valid value to
            // restore.
            if (edge && !self.on_edge_) {
                if (GdkCursor* page_cursor = gdk_window_get_cursor(window))
                    self.cursor_before_edge_ = GDK_CURSOR(g_object_ref(page_cursor));
                self.on_edge_ = true;
            }
            if (edge) {
                // The result is null when the cursor theme lacks the name, and the window then
                // shows its parent's cursor. The GdkWindow takes its own reference, so this one is
                // dropped.
                GdkCursor* cursor = gdk_cursor_new_from_name(gdk_window_get_display(window), edge_cursor_name(*edge));
                gdk_window_set_cursor(window, cursor);
                if (cursor) g_object_unref(cursor);
            } else if (self.on_edge_) {
                // Gives up the reference taken on entering; a null cursor means that the parent's
                // is inherited again.
                gdk_window_set_cursor(window, self.cursor_before_edge_);
                g_clear_object(&self.cursor_before_edge_);
                self.on_edge_ = false;
            }
        }
    };
    // Asks for pointer motion even with no button held; without it the cursor could not follow the
    // edges.
    gtk_widget_add_events(view, GDK_POINTER_MOTION_MASK | GDK_LEAVE_NOTIFY_MASK);
    // Connected before the page's own handling, which then never sees what an edge takes.
    g_signal_connect(view, "motion-notify-event",
                     as_callback([](GtkWidget* widget, GdkEventMotion* event, gpointer data) -> gboolean {
                         auto& self = *static_cast<MainWindow*>(data);
                         const auto edge = Edges::under(self, widget, event->window, event->x, event->y);
                         Edges::point_at(self, event->window, edge);
                         // TRUE ends the event here on an edge, since a page that saw the motion
                         // could put its own cursor over the edge's.
                         return edge.has_value();
                     }),
                     this);
    g_signal_connect(view, "leave-notify-event",
                     as_callback([](GtkWidget*, GdkEventCrossing* event, gpointer data) -> gboolean {
                         // No more motion arrives once the pointer is outside, so leaving has to
                         // restore the page's cursor.
                         Edges::point_at(*static_cast<MainWindow*>(data), event->window, std::nullopt);
                         return FALSE;
                     }),
                     this);
    g_signal_connect(view, "button-press-event",
                     as_callback([](GtkWidget* widget, GdkEventButton* event, gpointer data) -> gboolean {
                         auto& self = *static_cast<MainWindow*>(data);
                         // A double click's extra event also comes through this signal and must
                         // not start a second resize. Other buttons stay with the page, even on an
                         // edge.
                         if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return FALSE;
                         const auto edge = Edges::under(self, widget, event->window, event->x, event->y);
                         if (!edge) return FALSE;
                         gtk_window_begin_resize_drag(
                             self.window_, static_cast<GdkWindowEdge>(*edge), static_cast<gint>(event->button),
                             static_cast<gint>(event->x_root), static_cast<gint>(event->y_root), event->time);
                         // The press stops here, so the page does not take it as a click.
                         return TRUE;
                     }),
                     this);
}

}  // namespace vh::host
