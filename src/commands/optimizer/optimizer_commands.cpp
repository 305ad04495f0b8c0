// The optimizer's command bodies: no arguments, one compact JSON answer each.
#include <string>

#include "commands/optimizer/apply_all.hpp"
#include "commands/optimizer/registry_tweaks.hpp"
#include "commands/optimizer/rollback.hpp"
#include "commands/optimizer/shader_cache.hpp"
#include "commands/optimizer/status.hpp"
#include "commands/optimizer/tool_tweaks.hpp"
#include "lib/command_handlers.hpp"

namespace vh::commands {

// The context stays unnamed because nothing is read from it. Nothing is caught here or in the
// bodies below either, so a CommandError thrown by the optimizer leaves as an exception and not as
// JSON text.
std::string get_optimization_status(CommandContext&) { return json::to_text(optimizer::optimization_status()); }
std::string apply_all_optimizations(CommandContext&) { return json::to_text(optimizer::apply_all_optimizations()); }

std::string set_high_performance_power_plan(CommandContext&) {
    return json::to_text(optimizer::set_high_performance_power_plan());
}
// A refused registry write still gives an ordinary JSON answer: the values already written are put
// back and the result carries false with a message.
std::string disable_game_bar(CommandContext&) { return json::to_text(optimizer::disable_game_bar()); }
std::string enable_game_mode(CommandContext&) { return json::to_text(optimizer::enable_game_mode()); }
std::string disable_hags(CommandContext&) { return json::to_text(optimizer::disable_hags()); }
std::string set_cs2_high_priority(CommandContext&) { return json::to_text(optimizer::set_cs2_high_priority()); }
std::string disable_mpo(CommandContext&) { return json::to_text(optimizer::disable_mpo()); }
std::string disable_nagle_algorithm(CommandContext&) { return json::to_text(optimizer::disable_nagle_algorithm()); }
std::string disable_superfetch(CommandContext&) { return json::to_text(optimizer::disable_superfetch()); }
std::string disable_cpu_parking(CommandContext&) { return json::to_text(optimizer::disable_cpu_parking()); }
std::string set_nvidia_performance_mode(CommandContext&) {
    return json::to_text(optimizer::set_nvidia_performance_mode());
}
// Fails in two ways: a mouse key that cannot be opened for writing throws, while a single value
// refused after that comes back as a result with false.
std::string disable_mouse_acceleration(CommandContext&) {
    return json::to_text(optimizer::disable_mouse_acceleration());
}
// Throws when the registry key that holds the flags can be neither opened nor created, before a
// rollback file is written.
std::string disable_fullscreen_optimizations(CommandContext&) {
    return json::to_text(optimizer::disable_fullscreen_optimizations());
}
std::string set_timer_resolution(CommandContext&) { return json::to_text(optimizer::set_timer_resolution()); }
std::string disable_steam_recording(CommandContext&) { return json::to_text(optimizer::disable_steam_recording()); }
std::string clear_shader_cache(CommandContext&) { return json::to_text(optimizer::clear_shader_cache()); }

std::string get_last_optimizer_backup(CommandContext&) { return json::to_text(optimizer::last_optimizer_backup()); }
std::string restore_last_optimizer_backup(CommandContext&) {
    return json::to_text(optimizer::restore_last_optimizer_backup());
}

}  // namespace vh::commands
