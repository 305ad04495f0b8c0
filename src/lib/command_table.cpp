/*
 * Ties each command name the page can send to the function that runs it and the pool it runs on.
 * The dispatcher searches these rows by exact name, then hands the row's pool to spawn() and its
 * function to run_command(). A new command needs its declaration in the handlers header and a row
 * here.
 */
#include "lib/command_handlers.hpp"
#include "lib/dispatcher.hpp"

namespace vh {

// The order of the rows does not affect which command runs as long as the names differ; with a
// repeated name, Dispatcher::find() would return the first row and the later one would not be
// reached.
std::span<const CommandSpec> command_table() {
    // Static storage is needed because the rows outlive this call: a Dispatcher keeps the span,
    // and a started task keeps a pointer to its row until the body has run on another thread. The
    // names are views of string literals, which last as long. Two rows, analyze_hardware and
    // fetch_prosettings_player, use Pool::blocking, where spawn() starts a new thread per job; the
    // others share the task workers, so a body that blocks for long there holds up a worker.
    static constexpr CommandSpec table[] = {
        {"detect_cs2", Pool::task, &commands::detect_cs2},
        {"read_current_config", Pool::task, &commands::read_current_config},
        {"write_autoexec", Pool::task, &commands::write_autoexec},
        {"restore_backup", Pool::task, &commands::restore_backup},
        {"list_backups", Pool::task, &commands::list_backups},
        {"write_video_config", Pool::task, &commands::write_video_config},
        {"get_cs2_launch_options", Pool::task, &commands::get_cs2_launch_options},
        {"set_cs2_launch_options", Pool::task, &commands::set_cs2_launch_options},
        {"check_steam_cloud_sync", Pool::task, &commands::check_steam_cloud_sync},
        {"start_cs2_watcher", Pool::task, &commands::start_cs2_watcher},
        {"stop_cs2_watcher", Pool::task, &commands::stop_cs2_watcher},
        {"get_system_info", Pool::task, &commands::get_system_info},
        {"analyze_hardware", Pool::blocking, &commands::analyze_hardware},
        {"recommend_video_settings", Pool::task, &commands::recommend_video_settings},
        {"get_realtime_stats", Pool::task, &commands::get_realtime_stats},
        {"get_top_processes", Pool::task, &commands::get_top_processes},
        {"analyze_bottleneck", Pool::task, &commands::analyze_bottleneck},
        {"deep_analyze", Pool::task, &commands::deep_analyze},
        {"start_recording", Pool::task, &commands::start_recording},
        {"record_frame", Pool::task, &commands::record_frame},
        {"stop_recording", Pool::task, &commands::stop_recording},
        {"is_recording", Pool::task, &commands::is_recording},
        {"list_sessions", Pool::task, &commands::list_sessions},
        {"load_session", Pool::task, &commands::load_session},
        {"delete_session", Pool::task, &commands::delete_session},
        {"get_optimization_status", Pool::task, &commands::get_optimization_status},
        {"apply_all_optimizations", Pool::task, &commands::apply_all_optimizations},
        {"set_high_performance_power_plan", Pool::task, &commands::set_high_performance_power_plan},
        {"disable_game_bar", Pool::task, &commands::disable_game_bar},
        {"enable_game_mode", Pool::task, &commands::enable_game_mode},
        {"disable_hags", Pool::task, &commands::disable_hags},
        {"set_cs2_high_priority", Pool::task, &commands::set_cs2_high_priority},
        {"disable_mpo", Pool::task, &commands::disable_mpo},
        {"disable_nagle_algorithm", Pool::task, &commands::disable_nagle_algorithm},
        {"disable_superfetch", Pool::task, &commands::disable_superfetch},
        {"disable_cpu_parking", Pool::task, &commands::disable_cpu_parking},
        {"set_nvidia_performance_mode", Pool::task, &commands::set_nvidia_performance_mode},
        {"disable_mouse_acceleration", Pool::task, &commands::disable_mouse_acceleration},
        {"disable_fullscreen_optimizations", Pool::task, &commands::disable_fullscreen_optimizations},
        {"set_timer_resolution", Pool::task, &commands::set_timer_resolution},
        {"disable_steam_recording", Pool::task, &commands::disable_steam_recording},
        {"clear_shader_cache", Pool::task, &commands::clear_shader_cache},
        {"get_last_optimizer_backup", Pool::task, &commands::get_last_optimizer_backup},
        {"restore_last_optimizer_backup", Pool::task, &commands::restore_last_optimizer_backup},
        {"fetch_prosettings_player", Pool::blocking, &commands::fetch_prosettings_player},
    };
    // The span takes its length from the array, so adding a row needs no count changed here.
    return table;
}

}  // namespace vh
