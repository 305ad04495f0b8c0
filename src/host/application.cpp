#include "host/gtk_callback.hpp"
#include "host/application.hpp"

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

#include "host/bridge_request.hpp"
#include "host/core_commands.hpp"
#include "host/native_theme.hpp"
#include "host/page_background.hpp"
#include "json/parse.hpp"
#include "json/writer.hpp"
#include "lib/runtime.hpp"
#include "platform/http.hpp"
#include "platform/realtime_threads.hpp"

namespace vh::host {
namespace {

// How long after the first showing the process tree's threads are checked for real-time priority.
constexpr guint realtime_recheck_delay_ms = 500;

// The HTTP library is loaded once the first frame is up, so that its loading takes nothing from it.
constexpr guint http_prepare_delay_ms = 1000;

// The check reads every process's entry under /proc, which takes milliseconds: it runs on a thread
// of its own while the GTK thread goes on serving the page's files.
void demote_realtime_threads_in_background() {
    std::thread([] { platform::demote_realtime_threads_of_tree(); }).detach();
}

// Hands a command's answer to the page on the GTK thread; the reply object is
// only ever touched there.
void answer_on_gtk_thread(PendingReply* reply, std::string text) {
    struct Answer {
        PendingReply* reply;
        std::string text;
    };
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
            auto* a = static_cast<Answer*>(data);
            a->reply->answer(a->text);
            delete a->reply;
            return G_SOURCE_REMOVE;
        },
        new Answer{reply, std::move(text)}, [](gpointer data) { delete static_cast<Answer*>(data); });
}

std::string reply_text(const Reply& reply) { return reply.ok ? value_reply(reply.body) : error_reply(reply.body); }

}  // namespace

AppBuilder& AppBuilder::plugin(std::unique_ptr<Plugin> plugin) {
    plugins_.push_back(std::move(plugin));
    return *this;
}

AppBuilder& AppBuilder::invoke_handler(const Dispatcher& dispatcher) {
    dispatcher_ = &dispatcher;
    return *this;
}

AppBuilder& AppBuilder::setup(std::function<bool()> step) {
    setup_ = std::move(step);
    return *this;
}

std::unique_ptr<App> AppBuilder::build(ApplicationContext context) {
    if (!dispatcher_) throw HostError("no command dispatcher installed");
    // The window's class (and application id) is the name of the installed desktop entry.
    g_set_prgname(context.identity.identifier.c_str());
    if (!gtk_init_check(nullptr, nullptr))
        throw HostError(
            "cannot open the display: start it in a desktop session (X11 or Wayland), or try it "
            "without one under xvfb-run");
    const json::Value settings = json::parse(context.plugin_settings_json);
    for (const auto& plugin : plugins_) {
        const json::Value* own = settings.find(plugin->name());
        plugin->init(own ? *own : json::Value());
    }
    std::unique_ptr<App> app(new App(std::move(context), std::move(invoke_key_), std::move(plugins_), *dispatcher_));
    if (setup_ && !setup_()) throw HostError("the setup step failed");
    return app;
}

App::App(ApplicationContext context, std::string invoke_key, std::vector<std::unique_ptr<Plugin>> plugins,
         const Dispatcher& dispatcher)
    : context_(std::move(context)),
      invoke_key_(std::move(invoke_key)),
      plugins_(std::move(plugins)),
      dispatcher_(dispatcher),
      window_(context_.main_window, context_.window_icon_rgba),
      events_([this](const std::string& event, const std::string& payload) { deliver_event(event, payload); }) {
    view_ = std::make_unique<PageView>(
        context_, page_script(), channel_script(),
        PageView::Callbacks{[this](MessageText message, std::unique_ptr<PendingReply> reply) {
                                handle(std::move(message), std::move(reply));
                            },
                            [this] {
                                events_.forget_all();
                                page_loaded_ = false;
                                // By now the web process and its message threads run; by the end of the load the
                                // network process's storage thread does too.
                                demote_realtime_threads_in_background();
                            },
                            [this] {
                                demote_realtime_threads_in_background();
                                page_loaded_ = true;
                                check_ready();
                            }});
    gtk_container_add(GTK_CONTAINER(window_.gtk()), view_->widget());
    paint_page_background(window_.gtk(), view_->webkit(), default_page_background);
    window_.resize_from_edges(view_->widget());
    window_.watch_presses(view_->widget());
    g_signal_connect(window_.gtk(), "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_signal_connect(window_.gtk(), "map-event", as_callback([](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                         static_cast<App*>(self)->check_ready();
                         return FALSE;
                     }),
                     this);
    // The web process starts first; the window is set up while it does.
    view_->open_app();
    gtk_widget_realize(GTK_WIDGET(window_.gtk()));
    window_.after_first_shown(dark_theme_delay_ms, prefer_dark_native_widgets);
    // Showing the page raises the web process's event thread to real-time priority again.
    window_.after_first_shown(realtime_recheck_delay_ms, demote_realtime_threads_in_background);
    window_.after_first_shown(http_prepare_delay_ms, platform::prepare_http_client);
}

namespace {

// A bridge script with the origin, the message cap and its refusal filled in; the key goes only
// where it is given.
std::string bridge_script(std::string_view source, std::string_view invoke_key) {
    const std::string cap = std::to_string(max_message_bytes), refusal = oversized_message_refusal();
    const std::pair<std::string_view, std::string_view> values[] = {{"@APP_ORIGIN@", app_origin},
                                                                    {"@INVOKE_KEY@", invoke_key},
                                                                    {"@MAX_MESSAGE_BYTES@", cap},
                                                                    {"@OVERSIZED_REFUSAL@", refusal}};
    std::string script(source);
    for (const auto& [placeholder, value] : values)
        for (std::size_t at = script.find(placeholder); at != std::string::npos;
             at = script.find(placeholder, at + value.size()))
            script.replace(at, placeholder.size(), value);
    return script;
}

}  // namespace

std::string App::page_script() const {
    std::string script = bridge_script(bridge_page_script(), {});
    for (const auto& plugin : plugins_) {
        script += '\n';
        script += plugin->page_script();
    }
    return script;
}

std::string App::channel_script() const { return bridge_script(bridge_channel_script(), invoke_key_); }

void App::handle(MessageText message, std::unique_ptr<PendingReply> reply) {
    if (message.text().size() > max_inline_message_bytes)
        return read_in_background(std::move(message), std::move(reply));
    auto read = read_bridge_request(message.text(), invoke_key_, view_->uri());
    if (auto* refusal = std::get_if<Refusal>(&read)) {
        reply->answer(error_reply(refusal->text));
        return;
    }
    BridgeRequest request = std::move(std::get<BridgeRequest>(read));
    if (request.command.starts_with(host_command_prefix)) return run_host_request(request, std::move(reply));
    dispatch(std::move(request), reply.release());
}

// The reply object stays the GTK thread's: the worker only passes it on, to a command, to an
// answer that goes back to the GTK thread, or with a host command to the GTK thread.
void App::read_in_background(MessageText message, std::unique_ptr<PendingReply> reply) {
    struct Job {
        MessageText message;
        std::string page_uri;
        PendingReply* reply;
    };
    auto job = std::make_shared<Job>(Job{std::move(message), view_->uri(), reply.release()});
    spawn(Pool::task, [this, job] {
        auto read = read_bridge_request(job->message.text(), invoke_key_, job->page_uri);
        job->message.reset();
        if (auto* refusal = std::get_if<Refusal>(&read))
            return answer_on_gtk_thread(job->reply, error_reply(refusal->text));
        BridgeRequest request = std::move(std::get<BridgeRequest>(read));
        if (!request.command.starts_with(host_command_prefix)) return dispatch(std::move(request), job->reply);
        struct HostRequest {
            App* app;
            BridgeRequest request;
            PendingReply* reply;
        };
        g_main_context_invoke_full(
            nullptr, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                auto* host = static_cast<HostRequest*>(data);
                host->app->run_host_request(host->request,
                                            std::unique_ptr<PendingReply>(std::exchange(host->reply, nullptr)));
                return G_SOURCE_REMOVE;
            },
            new HostRequest{this, std::move(request), job->reply},
            [](gpointer data) { delete static_cast<HostRequest*>(data); });
    });
}

void App::run_host_request(const BridgeRequest& request, std::unique_ptr<PendingReply> reply) {
    std::shared_ptr<PendingReply> shared(std::move(reply));
    run_host_command(request.command, request.payload, [shared](Reply r) { shared->answer(reply_text(r)); });
}

void App::dispatch(BridgeRequest request, PendingReply* reply) {
    const std::string name = request.command;
    const bool started = dispatcher_.invoke_handler(Request{
        name, std::move(request.payload), [reply](Reply r) { answer_on_gtk_thread(reply, reply_text(r)); }, &events_});
    if (!started) answer_on_gtk_thread(reply, error_reply(command_not_found(name)));
}

void App::run_host_command(const std::string& name, const Payload& payload, const HostAnswer& answer) {
    if (!context_.grants.allows(name, window_.label(), true)) {
        answer(Reply{false, not_allowed_by_acl(name)});
        return;
    }
    const std::string_view rest = std::string_view(name).substr(host_command_prefix.size());
    const std::size_t bar = rest.find('|');
    const std::string_view module = rest.substr(0, bar);
    const std::string_view command = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    try {
        CoreServices core{window_, view_->webkit(), events_, context_.identity};
        if (run_core_command(module, command, payload, core, answer)) return;
        HostServices host{window_};
        for (const auto& plugin : plugins_)
            if (plugin->name() == module && plugin->run(command, payload, host, answer)) return;
        answer(Reply{false, "Command " + name + " is not supported by this host"});
    } catch (const CommandError& e) {
        answer(Reply{false, e.text()});
    }
}

void App::deliver_event(const std::string& event, const std::string& payload) {
    if (!is_app_origin_uri(view_->uri())) return;
    std::string name;
    json::append_escaped(name, event);
    view_->run_script("window.__VARNHOLT_HOST__&&window.__VARNHOLT_HOST__.__deliver(" + name + "," + payload + ")");
}

void App::when_ready(std::function<void()> callback) {
    ready_ = std::move(callback);
    check_ready();
}

void App::check_ready() {
    if (!ready_ || !page_loaded_ || !gtk_widget_get_mapped(GTK_WIDGET(window_.gtk()))) return;
    auto callback = std::move(ready_);
    ready_ = nullptr;
    callback();
}

void App::run() {
    gtk_main();
    // Nothing runs at exit: commands still running are abandoned.
    std::fflush(nullptr);
    std::_Exit(0);
}

void App::quit() { gtk_main_quit(); }

}  // namespace vh::host
