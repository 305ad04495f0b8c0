// Placeholder bodies: arguments are read as the command table says; the work
// answers that it is not built yet.
#include <string>
#include <vector>

#include "lib/command_handlers.hpp"

namespace vh::commands {

std::string get_optimization_status(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: get_optimization_status");
}

std::string apply_all_optimizations(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: apply_all_optimizations");
}

std::string set_high_performance_power_plan(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: set_high_performance_power_plan");
}

std::string disable_game_bar(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_game_bar");
}

std::string enable_game_mode(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: enable_game_mode");
}

std::string disable_hags(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_hags");
}

std::string set_cs2_high_priority(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: set_cs2_high_priority");
}

std::string disable_mpo(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_mpo");
}

std::string disable_nagle_algorithm(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_nagle_algorithm");
}

std::string disable_superfetch(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_superfetch");
}

std::string disable_cpu_parking(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_cpu_parking");
}

std::string set_nvidia_performance_mode(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: set_nvidia_performance_mode");
}

std::string disable_mouse_acceleration(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_mouse_acceleration");
}

std::string disable_fullscreen_optimizations(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_fullscreen_optimizations");
}

std::string set_timer_resolution(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: set_timer_resolution");
}

std::string disable_steam_recording(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: disable_steam_recording");
}

std::string clear_shader_cache(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: clear_shader_cache");
}

std::string get_last_optimizer_backup(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: get_last_optimizer_backup");
}

std::string restore_last_optimizer_backup(CommandContext& ctx) {
    (void)ctx;
    throw CommandError("not built yet: restore_last_optimizer_backup");
}

}  // namespace vh::commands
