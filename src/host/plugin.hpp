#pragma once
// Host plug-ins: each may add a page-side script and answer host commands
// "plugin:" + its name + "|" + command. Whether the page may call one is the
// grants' decision, made before a plug-in sees the request.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.hpp"
#include "lib/dispatcher.hpp"

namespace vh::host {

class MainWindow;

// Answers one host command; called on the GTK thread.
using HostAnswer = std::function<void(Reply)>;

struct HostServices {
    MainWindow& window;
};

class Plugin {
public:
    virtual ~Plugin() = default;
    virtual std::string_view name() const = 0;
    // Run in every page after the bridge script; empty for none.
    virtual std::string_view page_script() const { return {}; }
    // Called once, in registration order, while the application is built.
    virtual void init(const json::Value& /*settings*/) {}
    // False when the plug-in has no command of that name.
    virtual bool run(std::string_view /*command*/, const Payload& /*args*/, HostServices& /*host*/,
                     const HostAnswer& /*answer*/) {
        return false;
    }
};

// Opens addresses with the system's handlers, whose environment goes without the variables named.
std::unique_ptr<Plugin> make_shell_plugin(std::vector<std::string> variables_left_out);
std::unique_ptr<Plugin> make_dialog_plugin();
std::unique_ptr<Plugin> make_fs_plugin();
std::unique_ptr<Plugin> make_notification_plugin();

// The page-side scripts, embedded at build time.
std::string_view bridge_page_script();
std::string_view bridge_channel_script();
std::string_view shell_page_script();
std::string_view dialog_page_script();
std::string_view notification_page_script();

}  // namespace vh::host
