#pragma once
// Whether each tweak's setting is in the state the tweak produces. Only reads;
// a check that cannot be made reads as false.

#include "json/codec.hpp"

namespace vh::optimizer {

struct OptimizationStatus {
    bool high_performance_power_plan = false;
    bool game_bar_disabled = false;
    bool game_mode_enabled = false;
    bool hardware_accelerated_gpu_scheduling = false;  // the feature itself: true unless switched off
    bool cs2_high_priority = false;
    bool nagle_algorithm_disabled = false;
    bool superfetch_disabled = false;
    bool cpu_parking_disabled = false;
    bool nvidia_performance_mode = false;
    bool fullscreen_optimizations_disabled = false;
    bool timer_resolution_optimized = false;
    bool mouse_acceleration_disabled = false;
    bool mpo_disabled = false;
    bool steam_recording_disabled = false;
};
VH_JSON_RECORD(OptimizationStatus, high_performance_power_plan, game_bar_disabled, game_mode_enabled,
               hardware_accelerated_gpu_scheduling, cs2_high_priority, nagle_algorithm_disabled, superfetch_disabled,
               cpu_parking_disabled, nvidia_performance_mode, fullscreen_optimizations_disabled,
               timer_resolution_optimized, mouse_acceleration_disabled, mpo_disabled, steam_recording_disabled)

OptimizationStatus optimization_status();

}  // namespace vh::optimizer
