/*
 * Answers the page's calls to the window, event and app modules with ready JSON text.
 * run_core_command picks a function by module; that function carries out the command and returns
 * the reply's text, or nothing for a command it does not know. Nothing becomes false for the
 * caller, with answer left uncalled. Exceptions, such as the one from logical_pixels, pass through
 * to the caller, also before answer is called.
 */
#include "host/core_commands.hpp"

#include <cmath>

#include "host/page_background.hpp"
#include "json/writer.hpp"

namespace vh::host {
namespace {

void write_point(json::Writer& out, Point p) {
    out.begin_object();
    out.key("x");
    out.number(static_cast<std::int64_t>(p.x));
    out.key("y");
    out.number(static_cast<std::int64_t>(p.y));
    out.end_object();
}

void write_size(json::Writer& out, Size s) {
    out.begin_object();
    out.key("width");
    out.number(static_cast<std::int64_t>(s.width));
    out.key("height");
    out.number(static_cast<std::int64_t>(s.height));
    out.end_object();
}

std::string monitor_json(const std::optional<MonitorInfo>& monitor) {
    // This is the JSON value null, a valid reply; an empty optional would mean an unknown command.
    if (!monitor) return "null";
    json::Writer out;
    out.begin_object();
    out.key("name");
    if (monitor->name) out.string(*monitor->name);
    else out.null();
    out.key("scaleFactor");
    out.number(monitor->scale_factor);
    out.key("position");
    write_point(out, monitor->position);
    out.key("size");
    write_size(out, monitor->size);
    out.key("workArea");
    out.begin_object();
    out.key("position");
    write_point(out, monitor->work_position);
    out.key("size");
    write_size(out, monitor->work_size);
    out.end_object();
    out.end_object();
    return out.take();
}

// Goes through the writer because quotes and backslashes in the text must be escaped to stay valid
// JSON.
std::string text_json(std::string_view text) {
    json::Writer out;
    out.string(text);
    return out.take();
}

// Logical pixels from the page: whole, positive numbers.
int logical_pixels(const Args& args, std::string_view key) {
    const double value = args.required<double>(key);
    // The range is checked before rounding, so the result fits an int and NaN or infinity never
    // reaches lround. 0.6 is refused although it would round to 1, while 1.5 is taken and gives 2.
    if (!std::isfinite(value) || value < 1 || value > 100000)
        throw CommandError("invalid args `" + std::string(key) + "` for command `" + std::string(args.command()) +
                           "`: not a window size");
    return static_cast<int>(std::lround(value));
}

std::optional<std::string> window_command(std::string_view command, const Payload& payload, CoreServices& host) {
    MainWindow& window = host.window;
    // Args gets the name with its module, so the error text of logical_pixels names the command in
    // full.
    const std::string full = "plugin:window|" + std::string(command);
    if (command == "current_monitor" || command == "primary_monitor") return monitor_json(window.current_monitor());
    if (command == "set_size") {
        const Args args(full, payload);
        const int width = logical_pixels(args, "width");
        // The height is checked before set_size is entered, so a bad value in either argument
        // leaves the window's size untouched.
        window.set_size(width, logical_pixels(args, "height"));
        return "null";
    }
    if (command == "show") {
        // The page's background, which the bridge sends along, fills the window until it draws.
        const Args args(full, payload);
        if (const auto background = args.optional<std::string>("background"))
            paint_page_background(window.gtk(), host.view, *background);
        // Comes after the painting, so the window does not appear first in another colour. Without
        // a background argument it is simply shown.
        window.show();
        return "null";
    }
    // Commands that only act and answer null.
    using Action = void (MainWindow::*)();
    // A further command that takes no arguments and answers null needs only a row here, provided
    // its method has this signature.
    static constexpr std::pair<std::string_view, Action> actions[] = {
        {"center", &MainWindow::center},
        {"minimize", &MainWindow::minimize},
        {"close", &MainWindow::close},
        {"start_dragging", &MainWindow::start_dragging},
        {"internal_toggle_maximize", &MainWindow::toggle_maximize},
    };
    for (const auto& [name, action] : actions) {
        if (command != name) continue;
        (window.*action)();
        return "null";
    }
    if (command == "is_visible") return window.is_visible() ? "true" : "false";
    if (command == "is_maximized") return window.is_maximized() ? "true" : "false";
    // Relies on a whole-number scale: 2 is written as 2.0.
    if (command == "scale_factor") return std::to_string(window.scale_factor()) + ".0";
    if (command == "title") return text_json(gtk_window_get_title(window.gtk()));
    if (command == "inner_size" || command == "outer_size") {
        json::Writer out;
        write_size(out, window.inner_size());
        return out.take();
    }
    if (command == "outer_position" || command == "inner_position") {
        json::Writer out;
        write_point(out, window.outer_position());
        return out.take();
    }
    return std::nullopt;
}

std::optional<std::string> event_command(std::string_view command, const Payload& payload, PageEvents& events) {
    const Args args("plugin:event|" + std::string(command), payload);
    // The number returned is the one the page hands back as eventId to unlisten.
    if (command == "listen") return std::to_string(events.listen(args.required<std::string>("event")));
    if (command == "unlisten") {
        // Read in a statement of its own because C++ does not fix the order in which a call's
        // arguments are evaluated; a bad event is thus reported before a bad eventId.
        const std::string event = args.required<std::string>("event");
        events.unlisten(event, args.required<std::uint64_t>("eventId"));
        return "null";
    }
    return std::nullopt;
}

std::optional<std::string> app_command(std::string_view command, const Identity& identity) {
    if (command == "version" || command == "host_version") return text_json(identity.version_text);
    if (command == "name") return text_json(identity.product_name);
    if (command == "identifier") return text_json(identity.identifier);
    return std::nullopt;
}

}  // namespace

bool run_core_command(std::string_view module, std::string_view command, const Payload& payload, CoreServices& host,
                      const HostAnswer& answer) {
    std::optional<std::string> result;
    if (module == "window") result = window_command(command, payload, host);
    else if (module == "event") result = event_command(command, payload, host.events);
    else if (module == "app") result = app_command(command, host.identity);
    // An unknown module passes the chain with the result still empty, just like an unknown command
    // of a known module, so the caller can still look elsewhere or answer by itself.
    if (!result) return false;
    answer(Reply{true, std::move(*result)});
    return true;
}

}  // namespace vh::host
