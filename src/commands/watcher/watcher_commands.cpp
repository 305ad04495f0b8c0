// Starts and stops the one configuration watcher of the process.
#include <string>

#include "commands/watcher/config_watcher.hpp"
#include "lib/command_handlers.hpp"
#include "lib/slot.hpp"

namespace vh::commands {
namespace {

// Never destroyed: a watcher running at exit ends with the process.
Slot<platform::DirectoryWatcher>& config_watcher() {
    // Initialised once, on first use, even when two commands arrive together.
    static auto* slot = new Slot<platform::DirectoryWatcher>();
    return *slot;
}

}  // namespace

std::string start_cs2_watcher(CommandContext& ctx) {
    auto cfg_path = ctx.args.required<std::string>("cfgPath");
    auto userdata_cfg_path = ctx.args.required<std::string>("userdataCfgPath");
    // The callback keeps this pointer after the command returns, so the sink must outlive the
    // watcher.
    EventSink* events = &ctx.events;
    config_watcher().with([&](std::optional<platform::DirectoryWatcher>& slot) {
        // The old watcher goes first, so a restart that finds no folder leaves nothing running and
        // still succeeds.
        slot.reset();
        std::vector<std::string> folders = watcher::folders_to_watch(cfg_path, userdata_cfg_path);
        if (folders.empty()) return;
        try {
            slot.emplace(
                [events](const platform::DirectoryChange& change) { watcher::on_config_file_event(*events, change); });
            for (const std::string& folder : folders) slot->watch(folder);
        } catch (const platform::WatchError& e) {
            // If a later folder fails, the ones already added are dropped too, so the slot never
            // keeps a half-configured watcher.
            slot.reset();
            throw CommandError(e.what());
        }
    });
    return "null";
}

std::string stop_cs2_watcher(CommandContext& ctx) {
    (void)ctx;
    // Stopping with no watcher running does nothing and also answers null.
    config_watcher().with([](std::optional<platform::DirectoryWatcher>& slot) { slot.reset(); });
    return "null";
}

}  // namespace vh::commands
