// analyze_hardware and recommend_video_settings.
#include <string>
#include <thread>

#include "commands/hardware/run_hardware_analysis.hpp"
#include "commands/hardware/video_recommendation.hpp"
#include "lib/command_handlers.hpp"
#include "platform/sampler.hpp"

namespace vh::commands {

// Runs on the blocking pool (see the command table): the probe holds its thread.
std::string analyze_hardware(CommandContext&) {
    auto sampler = platform::make_system_sampler(platform::SamplerContents::processor_and_memory);
    // Memory is refreshed before its total is read for the environment below.
    sampler->refresh_memory();
    // The shift by 20 turns bytes into MiB: 17179869184 becomes 16384. hardware_concurrency may
    // return 0 when the count can't be determined.
    const hardware::AnalysisEnvironment env{
        platform::wmi::system_wmi(), std::thread::hardware_concurrency(), {}, sampler->memory().total_bytes >> 20};
    auto result = hardware::run_hardware_analysis(env);
    // The result holds either an error text or the record. The text has to be handled first,
    // because std::get for the record would throw on it.
    if (const std::string* error = std::get_if<std::string>(&result)) throw CommandError(*error);
    return json::to_text(std::get<hardware::HardwareAnalysis>(result));
}

// Works from the analysis passed in as an argument, so no new probe is run here.
std::string recommend_video_settings(CommandContext& ctx) {
    const auto analysis = ctx.args.required<hardware::HardwareAnalysis>("analysis");
    return json::to_text(hardware::recommend_video_settings(analysis));
}

}  // namespace vh::commands
