// The session recorder and the stored sessions.
#include <cerrno>
#include <optional>
#include <string>

#include "commands/session/recorder.hpp"
#include "commands/session/session_store.hpp"
#include "lib/command_handlers.hpp"
#include "platform/files/files.hpp"

namespace vh::commands {

std::string start_recording(CommandContext& ctx) {
    (void)ctx;
    // Throws while another recording is open; otherwise the answer is the new recording's id.
    return json::to_text(session::start_recording());
}

std::string record_frame(CommandContext& ctx) {
    const auto stats = ctx.args.required<monitor::RealtimeStats>("stats");
    // The result has three states: stutter, no stutter, or empty when the recording is full.
    return json::to_text(session::record_frame(stats));
}

std::string stop_recording(CommandContext& ctx) {
    (void)ctx;
    // If saving fails this throws and the recording stays open, so the command can be sent again.
    return json::to_text(session::stop_recording());
}

std::string is_recording(CommandContext& ctx) {
    (void)ctx;
    return json::to_text(session::is_recording());
}

// Never fails: a folder that cannot be found or opened lists no session.
std::string list_sessions(CommandContext& ctx) {
    (void)ctx;
    std::optional<platform::DataFolder> folder;
    try {
        folder = session::open_sessions_dir();
    } catch (const CommandError&) {
        return "[]";
    }
    // An empty optional means there is no folder, as opposed to the error caught above.
    if (!folder) return "[]";
    return json::to_text(session::list_sessions_in(*folder));
}

std::string load_session(CommandContext& ctx) {
    const auto id = ctx.args.required<std::string>("sessionId");
    const std::optional<platform::DataFolder> folder = session::open_sessions_dir();
    // Unlike listing, loading needs the folder, so its absence is reported with the system's text
    // for a missing file.
    if (!folder) throw CommandError(platform::os_error_text(ENOENT));
    return json::to_text(session::load_session_file(*folder, id));
}

std::string delete_session(CommandContext& ctx) {
    const auto id = ctx.args.required<std::string>("sessionId");
    const std::optional<platform::DataFolder> folder = session::open_sessions_dir();
    // Without a folder there is nothing to delete and the command succeeds; an error thrown while
    // opening it still reaches the caller.
    if (folder) session::delete_session_file(*folder, id);
    return "null";
}

}  // namespace vh::commands
