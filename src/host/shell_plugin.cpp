/*
 * Answers the page's "open" command by starting the system's default handler for an address.
 * Opening stays off until init reads a true setting. After that, run either refuses an address at
 * once or starts an asynchronous launch, whose callback gives the answer later.
 */
#include "host/shell_plugin.hpp"

#include <gio/gio.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/plugin.hpp"

namespace vh::host {

namespace {

class ShellPlugin : public Plugin {
public:
    explicit ShellPlugin(std::vector<std::string> variables_left_out) : left_out_(std::move(variables_left_out)) {}

    std::string_view name() const override { return "shell"; }
    std::string_view page_script() const override { return shell_page_script(); }

    void init(const json::Value& settings) override {
        const json::Value* open = settings.find("open");
        // A missing "open", or one that is not a boolean, turns opening off; the string "true"
        // does not enable it.
        open_allowed_ = open && open->is_bool() && open->as_bool();
    }

    bool run(std::string_view command, const Payload& payload, HostServices&, const HostAnswer& answer) override {
        if (command != "open") return false;
        const Args args("plugin:shell|open", payload);
        const std::string address = args.required<std::string>("path");
        // An overlong address is answered with its size, since the refusal below repeats the whole
        // text.
        if (open_allowed_ && address.size() > max_openable_address_bytes) {
            answer(Reply{false, "Not allowed to open an address of " + std::to_string(address.size()) +
                                    " bytes (at most " + std::to_string(max_openable_address_bytes) + ")"});
            return true;
        }
        if (!open_allowed_ || !is_openable_address(address)) {
            answer(Reply{false, "Not allowed to open path " + address});
            return true;
        }
        // The system's default handler for the address's scheme, through GIO;
        // asynchronous, since finding and starting it may take a while. It gets
        // the environment without the settings meant for this program's web process.
        GAppLaunchContext* launch = g_app_launch_context_new();
        // This changes only what the launched program inherits; the variables stay set in this
        // process.
        for (const std::string& name : left_out_) g_app_launch_context_unsetenv(launch, name.c_str());
        g_app_info_launch_default_for_uri_async(
            address.c_str(), launch, nullptr,
            +[](GObject*, GAsyncResult* result, gpointer data) {
                // The callback runs after run has returned, when the caller's `answer` may be
                // gone, so the launch carries a heap copy. Taking ownership here frees it on
                // success and failure alike.
                std::unique_ptr<HostAnswer> done(static_cast<HostAnswer*>(data));
                GError* error = nullptr;
                // GLib sets error only when this returns false, so only that branch reads and
                // frees it.
                if (g_app_info_launch_default_for_uri_finish(result, &error)) {
                    (*done)(Reply{true, "null"});
                } else {
                    (*done)(Reply{false, std::string("Failed to open the address: ") + error->message});
                    g_error_free(error);
                }
            },
            new HostAnswer(answer));
        // The pending launch holds its own reference to the context, so this one can go at once.
        g_object_unref(launch);
        return true;
    }

private:
    const std::vector<std::string> left_out_;
    bool open_allowed_ = false;
};

}  // namespace

std::unique_ptr<Plugin> make_shell_plugin(std::vector<std::string> variables_left_out) {
    return std::make_unique<ShellPlugin>(std::move(variables_left_out));
}

}  // namespace vh::host
