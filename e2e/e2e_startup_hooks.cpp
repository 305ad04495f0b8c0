// The test build's start-up hooks: the 45 commands plus a slow one, one that
// emits an event and one that takes a screenshot, a bare echo channel for the
// page, and a page script named by VARNHOLT_E2E_SCRIPT that runs once the page
// is ready. Its result is printed as one JSON line on standard output, then the
// program quits.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "host/application.hpp"
#include "host/gtk_callback.hpp"
#include "host/startup_hooks.hpp"
#include "json/writer.hpp"
#include "platform/files.hpp"
#include "platform/process.hpp"

namespace vh::host {
namespace {

// Keeps a task busy for `ms` milliseconds, so a test can close the window while it runs.
std::string e2e_sleep(CommandContext& ctx) {
    const auto ms = ctx.args.required<std::uint64_t>("ms");
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return "null";
}

// Emits an event from a worker thread, as the configuration watcher does.
std::string e2e_emit(CommandContext& ctx) {
    const auto event = ctx.args.required<std::string>("event");
    const auto payload = ctx.args.required<json::Value>("payload");
    json::Writer out;
    out.value(payload);
    ctx.events.emit(event, out.take());
    return "null";
}

// Saves a picture of the whole X screen to `path`: the page as drawn, with any native popup over it.
std::string e2e_screenshot(CommandContext& ctx) {
    const auto path = ctx.args.required<std::string>("path");
    const auto run = platform::run_process({"import", "-window", "root", path}, std::chrono::seconds(30));
    if (!run.succeeded()) throw CommandError("the screenshot failed: " + run.err + run.start_error);
    return "null";
}

// The web view's own message round trip, the floor of a command's: a second
// message handler on the same view whose reply is sent at once on the GTK
// thread, with no dispatcher, worker or main-loop hop in between.
void install_echo_channel(WebKitWebView* view) {
    WebKitUserContentManager* content = webkit_web_view_get_user_content_manager(view);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "varnholt_echo", nullptr);
    g_signal_connect(content, "script-message-with-reply-received::varnholt_echo",
                     as_callback([](WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                    gpointer) -> gboolean {
                         PendingReply(reply, jsc_value_get_context(message)).answer("vnull");
                         return TRUE;
                     }),
                     nullptr);
}

void print_line(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
}  // namespace

std::span<const CommandSpec> startup_command_table() {
    static const std::vector<CommandSpec> table = [] {
        std::vector<CommandSpec> all(command_table().begin(), command_table().end());
        all.push_back(CommandSpec{"e2e_sleep", Pool::task, e2e_sleep});
        all.push_back(CommandSpec{"e2e_emit", Pool::task, e2e_emit});
        all.push_back(CommandSpec{"e2e_screenshot", Pool::task, e2e_screenshot});
        return all;
    }();
    return table;
}

void install_startup_hooks(App& app) {
    install_echo_channel(app.view().webkit());
    const char* path = std::getenv("VARNHOLT_E2E_SCRIPT");
    if (!path) return;
    // The script's value as JSON text, written by the page in its own key order.
    const std::string body =
        "const value = await (async () => {\n" + platform::read_file(path) + "\n})();\n"
        "return value === undefined ? 'null' : JSON.stringify(value);";
    app.when_ready([&app, body] {
        webkit_web_view_call_async_javascript_function(
            app.view().webkit(), body.c_str(), static_cast<gssize>(body.size()), nullptr, nullptr, nullptr, nullptr,
            +[](GObject* view, GAsyncResult* result, gpointer data) {
                auto* run = static_cast<App*>(data);
                GError* error = nullptr;
                JSCValue* value =
                    webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
                if (!value) {
                    std::string text;
                    json::append_escaped(text, error ? error->message : "script failed");
                    print_line("{\"scriptError\":" + text + "}");
                    g_clear_error(&error);
                } else {
                    gchar* json = jsc_value_to_string(value);
                    print_line(json);
                    g_free(json);
                    g_object_unref(value);
                }
                run->quit();
            },
            &app);
    });
}

}  // namespace vh::host
