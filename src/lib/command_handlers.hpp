/*
 * Declares functions of one shared shape, CommandFn, so that command_table() can hold their
 * addresses beside their names. A body takes its arguments from ctx.args, may send events through
 * ctx.events, and returns compact JSON text or throws CommandError. run_command() makes the call
 * and turns the result or the exception into a Reply. A declaration here is not enough to make a
 * command callable: the dispatcher finds only names that have a row in the table.
 */
#pragma once
// The commands' bodies, one per name in the table; each area defines its own.

#include <string>

#include "lib/command.hpp"

namespace vh::commands {

// Bodies run on whichever thread spawn() gives them, and two may run at once, so state they share
// needs its own locking.
std::string detect_cs2(CommandContext& ctx);
std::string read_current_config(CommandContext& ctx);
std::string write_autoexec(CommandContext& ctx);
std::string restore_backup(CommandContext& ctx);
std::string list_backups(CommandContext& ctx);
std::string write_video_config(CommandContext& ctx);
std::string get_cs2_launch_options(CommandContext& ctx);
std::string set_cs2_launch_options(CommandContext& ctx);
std::string check_steam_cloud_sync(CommandContext& ctx);
// ctx and its Args live on the stack of run_command(). Work that goes on after a body returns must
// not hold on to either.
std::string start_cs2_watcher(CommandContext& ctx);
std::string stop_cs2_watcher(CommandContext& ctx);
std::string get_system_info(CommandContext& ctx);
// Listed with Pool::blocking, so each call gets a thread of its own and takes no place among the
// task workers.
std::string analyze_hardware(CommandContext& ctx);
std::string recommend_video_settings(CommandContext& ctx);
std::string get_realtime_stats(CommandContext& ctx);
std::string get_top_processes(CommandContext& ctx);
std::string analyze_bottleneck(CommandContext& ctx);
std::string deep_analyze(CommandContext& ctx);
std::string start_recording(CommandContext& ctx);
std::string record_frame(CommandContext& ctx);
std::string stop_recording(CommandContext& ctx);
std::string is_recording(CommandContext& ctx);
std::string list_sessions(CommandContext& ctx);
std::string load_session(CommandContext& ctx);
std::string delete_session(CommandContext& ctx);
std::string get_optimization_status(CommandContext& ctx);
std::string apply_all_optimizations(CommandContext& ctx);
std::string set_high_performance_power_plan(CommandContext& ctx);
std::string disable_game_bar(CommandContext& ctx);
std::string enable_game_mode(CommandContext& ctx);
std::string disable_hags(CommandContext& ctx);
std::string set_cs2_high_priority(CommandContext& ctx);
std::string disable_mpo(CommandContext& ctx);
std::string disable_nagle_algorithm(CommandContext& ctx);
std::string disable_superfetch(CommandContext& ctx);
std::string disable_cpu_parking(CommandContext& ctx);
std::string set_nvidia_performance_mode(CommandContext& ctx);
std::string disable_mouse_acceleration(CommandContext& ctx);
std::string disable_fullscreen_optimizations(CommandContext& ctx);
std::string set_timer_resolution(CommandContext& ctx);
std::string disable_steam_recording(CommandContext& ctx);
std::string clear_shader_cache(CommandContext& ctx);
std::string get_last_optimizer_backup(CommandContext& ctx);
std::string restore_last_optimizer_backup(CommandContext& ctx);
std::string fetch_prosettings_player(CommandContext& ctx);

}  // namespace vh::commands
