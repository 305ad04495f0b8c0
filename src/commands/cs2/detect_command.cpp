// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string detect_cs2(CommandContext& ctx) {
    (void)ctx.args.optional<std::string>("overridePath");
    throw CommandError("not built yet: detect_cs2");
}

}  // namespace vh::commands
