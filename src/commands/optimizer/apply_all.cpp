/*
 * Runs a fixed table of tweak functions one after another on the calling thread and gathers what
 * each returns.
 */
#include "commands/optimizer/apply_all.hpp"

#include <array>

#include "commands/optimizer/registry_tweaks.hpp"
#include "commands/optimizer/tool_tweaks.hpp"

namespace vh::optimizer {

std::vector<TweakResult> apply_all_optimizations() {
    // Game mode follows the game bar so that AutoGameModeEnabled ends at 1.
    constexpr std::array<TweakResult (*)(), 10> steps = {
        set_high_performance_power_plan,
        disable_game_bar,
        enable_game_mode,
        disable_nagle_algorithm,
        disable_superfetch,
        disable_cpu_parking,
        set_nvidia_performance_mode,
        disable_fullscreen_optimizations,
        set_timer_resolution,
        disable_mouse_acceleration,
    };
    std::vector<TweakResult> results;
    // Nothing is caught here, so when a step throws the caller receives no list at all, not even
    // the results of the steps that finished.
    for (auto step : steps) results.push_back(step());
    return results;
}

}  // namespace vh::optimizer
