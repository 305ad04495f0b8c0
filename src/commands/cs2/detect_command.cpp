/*
 * Answers the detection as JSON text. Without an overridePath, finding no Steam install or no game
 * still gives an ordinary answer with found false; a given folder without the game's executable is
 * an error instead.
 */
#include <string>
#include <vector>

#include "commands/cs2/detection.hpp"
#include "lib/command_handlers.hpp"
#include "platform/steam_root.hpp"

namespace vh::commands {

std::string detect_cs2(CommandContext& ctx) {
    const auto override_path = ctx.args.optional<std::string>("overridePath");
    if (!override_path) {
        const auto install = platform::find_steam_install(platform::steam_install_candidates());
        return json::to_text(cs2::detect_automatic(install ? std::vector{install->root} : std::vector<std::string>{}));
    }
    const auto answer = cs2::detect_in_folder(*override_path);
    if (!answer) throw CommandError("cs2.exe не найден в указанной папке: " + *override_path);
    return json::to_text(*answer);
}

}  // namespace vh::commands
