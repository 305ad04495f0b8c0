/*
 * Answers a command with the game's current configuration as JSON text; either path argument may
 * be left out by the caller.
 */
#include <string>

#include "commands/cs2/current_config.hpp"
#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string read_current_config(CommandContext& ctx) {
    const auto cfg_path = ctx.args.optional<std::string>("cfgPath");
    const auto userdata_cfg_path = ctx.args.optional<std::string>("userdataCfgPath");
    return json::to_text(cs2::read_game_config(cfg_path, userdata_cfg_path));
}

}  // namespace vh::commands
