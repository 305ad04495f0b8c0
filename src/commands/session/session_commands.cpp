// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string start_recording(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: start_recording");
}

std::string record_frame(CommandContext& ctx) {
    (void)ctx.args.required<json::Value>("stats");
    throw CommandError("not built yet: record_frame");
}

std::string stop_recording(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: stop_recording");
}

std::string is_recording(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: is_recording");
}

std::string list_sessions(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: list_sessions");
}

std::string load_session(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("sessionId");
    throw CommandError("not built yet: load_session");
}

std::string delete_session(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("sessionId");
    throw CommandError("not built yet: delete_session");
}

}  // namespace vh::commands
