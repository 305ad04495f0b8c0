// Native dialogs; the page uses only the file and folder picker (`open`).

#include <gtk/gtk.h>

#include <algorithm>

#include "host/gtk_callback.hpp"
#include "host/main_window.hpp"
#include "host/native_theme.hpp"
#include "host/plugin.hpp"
#include "json/writer.hpp"

namespace vh::host {
namespace {

// The defaults ask for one existing file, with the title and the starting folder left to the
// toolkit.
struct OpenOptions {
    bool directory = false;
    bool multiple = false;
    std::optional<std::string> title;
    std::optional<std::string> default_path;
};

OpenOptions read_options(const Payload& payload) {
    const Args args("plugin:dialog|open", payload);
    OpenOptions o;
    o.directory = args.optional<bool>("directory").value_or(false);
    o.multiple = args.optional<bool>("multiple").value_or(false);
    o.title = args.optional<std::string>("title");
    o.default_path = args.optional<std::string>("defaultPath");
    return o;
}

// The toolkit's own chooser opens at a size of its own, taller than a 768-pixel screen; it is kept
// inside its parent's monitor's work area, less a margin, and centred on it.
void fit_chooser_to_monitor(GtkWindow* parent) {
    constexpr int margin = 48;
    GdkWindow* parent_window = gtk_widget_get_window(GTK_WIDGET(parent));
    // A widget has a GDK window only once it is realised; before that there is no monitor to
    // measure against.
    if (!parent_window) return;
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(parent_window), parent_window);
    if (!monitor) return;
    GdkRectangle work;
    gdk_monitor_get_workarea(monitor, &work);
    // The native chooser does not hand out the GTK dialog it may use, so that dialog is looked for
    // among all top-level windows by its type and its parent. When the desktop shows a chooser of
    // its own, nothing matches and the loop changes nothing.
    GList* windows = gtk_window_list_toplevels();
    for (GList* at = windows; at; at = at->next) {
        GtkWindow* window = GTK_WINDOW(at->data);
        if (!GTK_IS_FILE_CHOOSER_DIALOG(window) || gtk_window_get_transient_for(window) != parent) continue;
        GdkGeometry hints{};
        // A work area of 1366 by 768 allows 1318 by 720. The lower bounds keep the limit from
        // becoming tiny or negative.
        hints.max_width = std::max(work.width - margin, 320);
        hints.max_height = std::max(work.height - margin, 240);
        gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MAX_SIZE);
        // Placed for its first size, it may stick out above the screen: centred again at the size it keeps.
        int width = 0, height = 0;
        gtk_window_get_size(window, &width, &height);
        width = std::min(width, hints.max_width);
        height = std::min(height, hints.max_height);
        // The work area's own offset keeps the dialog on the parent's monitor: with work.x 1920, a
        // width of 1920 and a dialog 800 wide, the left edge is 1920 + 560 = 2480.
        gtk_window_move(window, work.x + (work.width - width) / 2, work.y + (work.height - height) / 2);
    }
    // Only the list belongs to the caller; the windows in it stay with the toolkit.
    g_list_free(windows);
}

// The chosen path, an array of paths when several may be chosen, or null.
std::string chosen_paths(GtkFileChooser* chooser, bool multiple) {
    GSList* files = gtk_file_chooser_get_filenames(chooser);
    json::Writer out;
    if (multiple) out.begin_array();
    bool any = false;
    for (GSList* at = files; at; at = at->next) {
        // Outside an array a second string would make the text invalid JSON, so a single choice
        // stops after the first path.
        if (!multiple && any) break;
        out.string(static_cast<const char*>(at->data));
        any = true;
    }
    g_slist_free_full(files, g_free);
    if (multiple) out.end_array();
    // A single choice without any path has written nothing, so null stands in for the writer's
    // text; an empty multiple choice is still a valid empty array.
    return any || multiple ? out.take() : "null";
}

class DialogPlugin : public Plugin {
public:
    std::string_view name() const override { return "dialog"; }
    std::string_view page_script() const override { return dialog_page_script(); }

    bool run(std::string_view command, const Payload& payload, HostServices& host, const HostAnswer& answer) override {
        if (command != "open") return false;
        const OpenOptions options = read_options(payload);
        prefer_dark_native_widgets();
        const GtkFileChooserAction action =
            options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
        // The reference received here is kept past the end of run and dropped by the response
        // handler. The null labels give the toolkit's default buttons.
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(options.title ? options.title->c_str() : nullptr,
                                                                   host.window.gtk(), action, nullptr, nullptr);
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
        gtk_file_chooser_set_select_multiple(chooser, options.multiple);
        if (options.default_path) gtk_file_chooser_set_current_folder(chooser, options.default_path->c_str());
        gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
        // Holds copies, because the handler runs after run has returned, when its options are gone
        // and its answer parameter may be too.
        struct Pending {
            HostAnswer answer;
            bool multiple;
        };
        // The signal connection owns the Pending: its destroy function deletes it when the
        // connection goes, which happens with the dialog. The handler must therefore not delete it
        // itself.
        g_signal_connect_data(
            dialog, "response", as_callback([](GtkNativeDialog* d, gint response, gpointer data) {
                auto* pending = static_cast<Pending*>(data);
                // Cancelling or closing the dialog also gives a response, just not the accepting
                // one, so the page gets null and does not wait forever.
                pending->answer(Reply{true, response == GTK_RESPONSE_ACCEPT
                                                ? chosen_paths(GTK_FILE_CHOOSER(d), pending->multiple)
                                                : "null"});
                g_object_unref(d);
            }),
            new Pending{answer, options.multiple}, [](gpointer data, GClosure*) { delete static_cast<Pending*>(data); },
            GConnectFlags(0));
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
        fit_chooser_to_monitor(host.window.gtk());
        // True means only that the command was taken; the answer follows from the response
        // handler.
        return true;
    }
};

}  // namespace

std::unique_ptr<Plugin> make_dialog_plugin() { return std::make_unique<DialogPlugin>(); }

}  // namespace vh::host
