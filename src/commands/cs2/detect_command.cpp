#include <string>

#include "commands/cs2/detection.hpp"
#include "lib/command_handlers.hpp"
#include "platform/steam_root.hpp"

namespace vh::commands {

std::string detect_cs2(CommandContext& ctx) {
    const auto override_path = ctx.args.optional<std::string>("overridePath");
    if (!override_path) return json::to_text(cs2::detect_automatic(platform::steam_root_candidates()));
    const auto answer = cs2::detect_in_folder(*override_path);
    if (!answer) throw CommandError("cs2.exe не найден в указанной папке: " + *override_path);
    return json::to_text(*answer);
}

}  // namespace vh::commands
