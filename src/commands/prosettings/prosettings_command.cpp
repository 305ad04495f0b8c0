// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string fetch_prosettings_player(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("url");
    throw CommandError("not built yet: fetch_prosettings_player");
}

}  // namespace vh::commands
