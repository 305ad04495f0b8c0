// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string write_autoexec(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("cfgPath");
    (void)ctx.args.required<std::vector<std::string>>("lines");
    throw CommandError("not built yet: write_autoexec");
}

std::string restore_backup(CommandContext& ctx) {
    (void)ctx.args.required<std::string>("backupPath");
    (void)ctx.args.required<std::string>("cfgPath");
    throw CommandError("not built yet: restore_backup");
}

std::string list_backups(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: list_backups");
}

}  // namespace vh::commands
