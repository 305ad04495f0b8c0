// Live samples, the top processes and the two analyses.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "commands/monitor/bottleneck.hpp"
#include "commands/monitor/deep_analysis.hpp"
#include "commands/monitor/interferers.hpp"
#include "commands/monitor/realtime_sample.hpp"
#include "lib/command_handlers.hpp"
#include "platform/sampler.hpp"

namespace vh::commands {

// Goes through the process-wide sampler slot, and takes at least the sampling pause of 100 ms to
// return.
std::string get_realtime_stats(CommandContext& ctx) {
    (void)ctx;
    return json::to_text(monitor::take_realtime_sample());
}

std::string get_top_processes(CommandContext& ctx) {
    (void)ctx;
    // A sampler of its own: no lock, so it may overlap the live samples.
    auto sampler = platform::make_system_sampler(platform::SamplerContents::everything);
    sampler->refresh_all();
    // The pause puts an interval between the two refreshes, and the ranking reads the state after
    // the second. The calling thread is blocked for at least this long.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    sampler->refresh_all();
    return json::to_text(monitor::rank_top_processes(sampler->processes(), sampler->logical_processors().size()));
}

std::string analyze_bottleneck(CommandContext& ctx) {
    const auto stats = ctx.args.required<monitor::RealtimeStats>("stats");
    return json::to_text(monitor::analyze_bottleneck(stats));
}

// Both inputs come from the caller's arguments and nothing is measured again, so the analysis
// describes the readings the caller already holds, not the machine's state at this moment.
std::string deep_analyze(CommandContext& ctx) {
    const auto stats = ctx.args.required<monitor::RealtimeStats>("stats");
    const auto processes = ctx.args.required<std::vector<monitor::ProcessInfo>>("processes");
    return json::to_text(monitor::deep_analyze(stats, processes));
}

}  // namespace vh::commands
