// The test build's start-up hooks: the command table plus a slow one, one that
// emits an event, one that takes a screenshot, one that moves and clicks the
// pointer, one that tells whether a tooltip or a drop-down's list shows, one that kills the page's web
// process and one that kills it and each replacement as it starts, one that
// tells the GTK thread's processor time, one that waits until the web view has
// decided on a navigation, a faster pace of reloads, a bare echo
// channel for the page, and a page script named by VARNHOLT_E2E_SCRIPT that runs
// once the page is ready. Its result is printed as one JSON line on standard output, then the
// program quits. When the script has the web process killed, it runs again in
// the reloaded page, where `attempt` counts the runs before.

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/application.hpp"
#include "host/gtk_callback.hpp"
#include "host/startup_hooks.hpp"
#include "host/web_process_recovery.hpp"
#include "json/writer.hpp"
#include "platform/files/files.hpp"
#include "platform/linux/procfs_parsers.hpp"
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

// A repaint of the program's shown windows, done once each has painted.
struct Repaint {
    std::promise<void> done;
    int pending = 0;
};
struct PaintAwaited {
    Repaint* repaint;
    GdkFrameClock* clock;
    gulong handler = 0;
};

void repainted(Repaint* repaint) {
    gdk_display_sync(gdk_display_get_default());
    repaint->done.set_value();
    delete repaint;
}

void painted(GdkFrameClock*, gpointer data) {
    std::unique_ptr<PaintAwaited> awaited(static_cast<PaintAwaited*>(data));
    g_signal_handler_disconnect(awaited->clock, awaited->handler);
    if (--awaited->repaint->pending == 0) repainted(awaited->repaint);
}

// Has each shown window of the program paint once more and returns once the X server holds the
// paint: a picture of the screen taken then shows what the page last drew.
void repaint_shown_windows() {
    auto* asked = new Repaint;
    auto done = asked->done.get_future();
    g_main_context_invoke(
        nullptr,
        [](gpointer data) -> gboolean {
            auto* repaint = static_cast<Repaint*>(data);
            GList* windows = gtk_window_list_toplevels();
            for (GList* at = windows; at; at = at->next) {
                GtkWidget* widget = GTK_WIDGET(at->data);
                if (!gtk_widget_get_mapped(widget)) continue;
                auto* awaited = new PaintAwaited{repaint, gdk_window_get_frame_clock(gtk_widget_get_window(widget))};
                awaited->handler = g_signal_connect(awaited->clock, "after-paint", G_CALLBACK(painted), awaited);
                ++repaint->pending;
                gtk_widget_queue_draw(widget);
            }
            g_list_free(windows);
            if (repaint->pending == 0) repainted(repaint);
            return G_SOURCE_REMOVE;
        },
        asked);
    if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        throw CommandError("the window did not paint");
}

// Saves a picture of the whole X screen to `path`, once the windows show what the page last drew:
// the page as drawn, with any native popup over it.
std::string e2e_screenshot(CommandContext& ctx) {
    const auto path = ctx.args.required<std::string>("path");
    repaint_shown_windows();
    const auto run = platform::run_process({"import", "-window", "root", path}, std::chrono::seconds(30));
    if (!run.succeeded()) throw CommandError("the screenshot failed: " + run.err + run.start_error);
    return "null";
}

// Moves the X pointer to screen pixel (x, y), then clicks its first button when asked (`clicks`
// times for a double click), or presses (`hold` true) or releases (`hold` false) it: a person's
// pointer, which the toolkit's tooltips and the window's edges follow (events a page script makes
// never reach them).
std::string e2e_pointer(CommandContext& ctx) {
    const auto x = ctx.args.required<std::int64_t>("x");
    const auto y = ctx.args.required<std::int64_t>("y");
    std::vector<std::string> argv = {"xdotool", "mousemove", std::to_string(x), std::to_string(y)};
    const auto clicks =
        ctx.args.optional<std::uint64_t>("clicks").value_or(ctx.args.optional<bool>("click").value_or(false) ? 1 : 0);
    if (clicks > 0) argv.insert(argv.end(), {"click", "--repeat", std::to_string(clicks), "1"});
    if (const auto hold = ctx.args.optional<bool>("hold"))
        argv.insert(argv.end(), {*hold ? "mousedown" : "mouseup", "1"});
    const auto run = platform::run_process(argv, std::chrono::seconds(10));
    if (!run.succeeded())
        throw CommandError("the pointer did not move (exit " + std::to_string(run.exit_code) + "): " + run.err +
                           run.start_error);
    return "null";
}

// Whether a popup window of the toolkit that `is_kind` takes is on screen, asked on the GTK thread.
bool popup_shown(bool (*is_kind)(GdkWindowTypeHint)) {
    struct Ask {
        bool (*is_kind)(GdkWindowTypeHint);
        std::promise<bool> shown;
    };
    Ask asked{is_kind, {}};
    auto answer = asked.shown.get_future();
    g_main_context_invoke(
        nullptr,
        [](gpointer data) -> gboolean {
            auto& ask = *static_cast<Ask*>(data);
            bool mapped = false;
            GList* windows = gtk_window_list_toplevels();
            for (GList* at = windows; at; at = at->next) {
                auto* window = GTK_WINDOW(at->data);
                mapped = mapped ||
                         (gtk_window_get_window_type(window) == GTK_WINDOW_POPUP &&
                          ask.is_kind(gtk_window_get_type_hint(window)) && gtk_widget_get_mapped(GTK_WIDGET(window)));
            }
            g_list_free(windows);
            ask.shown.set_value(mapped);
            return G_SOURCE_REMOVE;
        },
        &asked);
    return answer.get();
}

std::string e2e_tooltip_shown(CommandContext&) {
    return popup_shown([](GdkWindowTypeHint hint) { return hint == GDK_WINDOW_TYPE_HINT_TOOLTIP; }) ? "true" : "false";
}

// Whether the list of a drop-down the engine opens (any popup but a tooltip) is on screen.
std::string e2e_option_list_shown(CommandContext&) {
    return popup_shown([](GdkWindowTypeHint hint) { return hint != GDK_WINDOW_TYPE_HINT_TOOLTIP; }) ? "true" : "false";
}

// Set before a web process is killed; the page script's failure is then no result.
std::atomic<bool> web_process_kill_asked{false};

// The web processes below this one, by id.
std::vector<pid_t> web_processes_below_us() {
    std::map<std::uint64_t, platform::procfs::ProcessStat> processes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        try {
            if (auto stat = platform::procfs::parse_process_stat(platform::read_file(entry.path() / "stat")))
                processes[std::stoull(name)] = *stat;
        } catch (const std::exception&) {
            // Ended meanwhile.
        }
    }
    const auto below_us = [&](std::uint64_t pid) {
        for (int depth = 0; depth < 16 && pid > 1; ++depth) {
            const auto it = processes.find(pid);
            if (it == processes.end()) return false;
            pid = it->second.parent;
            if (pid == static_cast<std::uint64_t>(getpid())) return true;
        }
        return false;
    };
    std::vector<pid_t> web_processes;
    for (const auto& [pid, stat] : processes)
        if (stat.comm.starts_with("WebKitWebProces") && below_us(pid)) web_processes.push_back(pid_t(pid));
    return web_processes;
}

// Kills every web process below this one, as the system's memory killer would.
std::string e2e_kill_web_process(CommandContext&) {
    const std::vector<pid_t> web_processes = web_processes_below_us();
    if (web_processes.empty()) throw CommandError("no web process found");
    web_process_kill_asked = true;
    for (pid_t pid : web_processes) kill(pid, SIGKILL);
    return "null";
}

// The killer of web processes as they start: how many it has killed, and whether it is done.
struct StartKills {
    std::mutex mutex;
    std::condition_variable done_changed;
    int killed = 0;
    bool done = false;
};
StartKills start_kills;

// Kills the web process, then each replacement as it appears, `times` times, the n-th one n x 30
// ms after it appeared (the memory killer strikes while the engine is still starting it); the
// replacement after them is left alone.
std::string e2e_kill_web_processes_as_they_start(CommandContext& ctx) {
    const auto times = ctx.args.required<std::uint32_t>("times");
    std::set<pid_t> seen;
    for (pid_t pid : web_processes_below_us()) seen.insert(pid);
    web_process_kill_asked = true;
    for (pid_t pid : seen) kill(pid, SIGKILL);
    std::thread([times, seen]() mutable {
        for (std::uint32_t n = 0; n < times;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the next look for a new process
            for (pid_t pid : web_processes_below_us()) {
                if (!seen.insert(pid).second) continue;
                std::this_thread::sleep_for(std::chrono::milliseconds(30 * n));
                web_process_kill_asked = true;
                kill(pid, SIGKILL);
                std::lock_guard lock(start_kills.mutex);
                start_kills.killed = int(++n);
            }
        }
        std::lock_guard lock(start_kills.mutex);
        start_kills.done = true;
        start_kills.done_changed.notify_all();
    }).detach();
    return "null";
}

// Waits for the killer to be done, then answers how many it killed.
std::string e2e_start_kills(CommandContext&) {
    std::unique_lock lock(start_kills.mutex);
    start_kills.done_changed.wait(lock, [] { return start_kills.done; });
    return std::to_string(start_kills.killed);
}

// The addresses the web view was asked to show in place or in a new window, in order.
struct NavigationsAsked {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> addresses;
};
NavigationsAsked navigations_asked;

// Notes each navigation the web view decides on, before its handlers decide.
gboolean note_navigation(GSignalInvocationHint*, guint, const GValue* params, gpointer) {
    const auto type = static_cast<WebKitPolicyDecisionType>(g_value_get_enum(&params[2]));
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return TRUE;
    auto* decision = WEBKIT_NAVIGATION_POLICY_DECISION(g_value_get_object(&params[1]));
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    std::lock_guard lock(navigations_asked.mutex);
    navigations_asked.addresses.push_back(uri ? uri : "");
    navigations_asked.changed.notify_all();
    return TRUE;
}

// Waits until the web view has decided on a navigation to `address`: once it was asked, the GTK
// thread, which decides while it is asked, has decided by the time it runs anything else.
std::string e2e_navigation_decided(CommandContext& ctx) {
    const auto address = ctx.args.required<std::string>("address");
    {
        std::unique_lock lock(navigations_asked.mutex);
        navigations_asked.changed.wait(lock, [&] {
            return std::ranges::find(navigations_asked.addresses, address) != navigations_asked.addresses.end();
        });
    }
    std::promise<void> decided;
    g_main_context_invoke(
        nullptr,
        [](gpointer data) -> gboolean {
            static_cast<std::promise<void>*>(data)->set_value();
            return G_SOURCE_REMOVE;
        },
        &decided);
    decided.get_future().wait();
    return "null";
}

// The GTK thread, as install_startup_hooks finds it.
pthread_t gtk_thread;

// The processor time the GTK thread has used, in microseconds: unlike a wall time, it does not
// grow with the machine's load, so a test can say how much of a message's reading fell to it.
std::string e2e_gtk_thread_cpu_us(CommandContext&) {
    clockid_t clock{};
    timespec used{};
    if (pthread_getcpuclockid(gtk_thread, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw CommandError("the GTK thread's processor time is unknown");
    return std::to_string(std::int64_t(used.tv_sec) * 1'000'000 + used.tv_nsec / 1000);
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
        all.push_back(CommandSpec{"e2e_pointer", Pool::task, e2e_pointer});
        all.push_back(CommandSpec{"e2e_tooltip_shown", Pool::task, e2e_tooltip_shown});
        all.push_back(CommandSpec{"e2e_option_list_shown", Pool::task, e2e_option_list_shown});
        all.push_back(CommandSpec{"e2e_kill_web_process", Pool::task, e2e_kill_web_process});
        all.push_back(
            CommandSpec{"e2e_kill_web_processes_as_they_start", Pool::task, e2e_kill_web_processes_as_they_start});
        all.push_back(CommandSpec{"e2e_start_kills", Pool::task, e2e_start_kills});
        all.push_back(CommandSpec{"e2e_gtk_thread_cpu_us", Pool::task, e2e_gtk_thread_cpu_us});
        all.push_back(CommandSpec{"e2e_navigation_decided", Pool::task, e2e_navigation_decided});
        return all;
    }();
    return table;
}

namespace {

struct PageScript {
    App& app;
    std::string script;
    int attempt = 0;
};

void run_page_script(PageScript& page) {
    const std::string body = "const attempt = " + std::to_string(page.attempt) +
                             ";\nconst value = await (async () => {\n" + page.script +
                             "\n})();\nreturn value === undefined ? 'null' : JSON.stringify(value);";
    struct Call {
        PageScript& page;
        int attempt;
    };
    webkit_web_view_call_async_javascript_function(
        page.app.view().webkit(), body.c_str(), static_cast<gssize>(body.size()), nullptr, nullptr, nullptr, nullptr,
        +[](GObject* view, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Call> call(static_cast<Call*>(data));
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
            if (!value) {
                // A run whose web process was killed ends without a result; the next page runs it again.
                const bool superseded = web_process_kill_asked || call->attempt != call->page.attempt;
                if (!superseded) {
                    std::string text;
                    json::append_escaped(text, error ? error->message : "script failed");
                    print_line("{\"scriptError\":" + text + "}");
                }
                g_clear_error(&error);
                if (superseded) return;
            } else {
                gchar* json = jsc_value_to_string(value);
                print_line(json);
                g_free(json);
                g_object_unref(value);
            }
            call->page.app.quit();
        },
        new Call{page, page.attempt});
}

}  // namespace

void install_startup_hooks(App& app) {
    gtk_thread = pthread_self();
    install_echo_channel(app.view().webkit());
    g_signal_add_emission_hook(g_signal_lookup("decide-policy", WEBKIT_TYPE_WEB_VIEW), 0, note_navigation, nullptr,
                               nullptr);
    // Ten ends in a row are reloaded within seconds, not minutes.
    pace_web_process_reloads(app.view().webkit(), ReloadPacing{10'000'000, 50, 400});
    const char* path = std::getenv("VARNHOLT_E2E_SCRIPT");
    if (!path) return;
    static PageScript page{app, platform::read_file(path)};
    g_signal_connect(app.view().webkit(), "load-changed",
                     as_callback([](WebKitWebView*, WebKitLoadEvent event, gpointer) {
                         if (event != WEBKIT_LOAD_FINISHED || !web_process_kill_asked.exchange(false)) return;
                         ++page.attempt;
                         run_page_script(page);
                     }),
                     nullptr);
    app.when_ready([] { run_page_script(page); });
}

}  // namespace vh::host
