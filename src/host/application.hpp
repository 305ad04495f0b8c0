#pragma once
// The desktop host: assembled by start-up from the invoke key, the plug-ins,
// the dispatcher and the setup step, then built from the application context.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/app_context.hpp"
#include "host/bridge_request.hpp"
#include "host/main_window.hpp"
#include "host/page_events.hpp"
#include "host/page_view.hpp"
#include "host/plugin.hpp"
#include "lib/dispatcher.hpp"

namespace vh::host {

// Building the application failed; the text says why.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class App;

class AppBuilder {
public:
    explicit AppBuilder(std::string invoke_key) : invoke_key_(std::move(invoke_key)) {}

    AppBuilder& plugin(std::unique_ptr<Plugin> plugin);
    AppBuilder& invoke_handler(const Dispatcher& dispatcher);
    AppBuilder& setup(std::function<bool()> step);

    // Opens the display, initialises the plug-ins in order, creates the main
    // window (hidden) with its web view and calls the setup step.
    std::unique_ptr<App> build(ApplicationContext context);

private:
    std::string invoke_key_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    const Dispatcher* dispatcher_ = nullptr;
    std::function<bool()> setup_;
};

class App {
public:
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the event loop; the process ends when the main window closes.
    [[noreturn]] void run();
    void quit();

    // Called once, when the page has loaded and the window has been shown.
    void when_ready(std::function<void()> callback);

    PageView& view() { return *view_; }

private:
    friend class AppBuilder;
    App(ApplicationContext context, std::string invoke_key, std::vector<std::unique_ptr<Plugin>> plugins,
        const Dispatcher& dispatcher);

    std::string page_script() const;  // the page's bridge and the plug-ins' scripts
    std::string channel_script() const;  // the bridge's own world: the key and the host's handler
    void handle(MessageText message, std::unique_ptr<PendingReply> reply);
    void read_in_background(MessageText message, std::unique_ptr<PendingReply> reply);
    void dispatch(BridgeRequest request, PendingReply* reply);
    void run_host_request(const BridgeRequest& request, std::unique_ptr<PendingReply> reply);
    void run_host_command(const std::string& name, const Payload& payload, const HostAnswer& answer);
    void deliver_event(const std::string& event, const std::string& payload);
    void check_ready();

    ApplicationContext context_;
    std::string invoke_key_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    const Dispatcher& dispatcher_;
    MainWindow window_;
    PageEvents events_;
    std::unique_ptr<PageView> view_;
    bool page_loaded_ = false;
    std::function<void()> ready_;
};

}  // namespace vh::host
