// The session recorder and the stored sessions.
#include <string>

#include "commands/session/recorder.hpp"
#include "commands/session/session_store.hpp"
#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string start_recording(CommandContext& ctx) {
    (void)ctx;
    return json::to_text(session::start_recording());
}

std::string record_frame(CommandContext& ctx) {
    const auto stats = ctx.args.required<monitor::RealtimeStats>("stats");
    return json::to_text(session::record_frame(stats));
}

std::string stop_recording(CommandContext& ctx) {
    (void)ctx;
    return json::to_text(session::stop_recording());
}

std::string is_recording(CommandContext& ctx) {
    (void)ctx;
    return json::to_text(session::is_recording());
}

std::string list_sessions(CommandContext& ctx) {
    (void)ctx;
    platform::Lookup folder = session::sessions_dir();
    if (!folder.ok()) return "[]";
    return json::to_text(session::list_sessions_in(folder.value));
}

std::string load_session(CommandContext& ctx) {
    const auto id = ctx.args.required<std::string>("sessionId");
    platform::Lookup folder = session::sessions_dir();
    if (!folder.ok()) throw CommandError(folder.error);
    return json::to_text(session::load_session_file(folder.value, id));
}

std::string delete_session(CommandContext& ctx) {
    const auto id = ctx.args.required<std::string>("sessionId");
    platform::Lookup folder = session::sessions_dir();
    if (!folder.ok()) throw CommandError(folder.error);
    session::delete_session_file(folder.value, id);
    return "null";
}

}  // namespace vh::commands
