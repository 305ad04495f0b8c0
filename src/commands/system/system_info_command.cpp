// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string get_system_info(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: get_system_info");
}

}  // namespace vh::commands
