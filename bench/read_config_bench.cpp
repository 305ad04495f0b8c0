// read_current_config on a profile of real size and shape (bench/fixtures/cs2-profile:
// config.cfg, autoexec.cfg, the user's convars and keys files and cs2_video.txt,
// 35 KB in 1,300 lines), against reading the same five files' bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "paired.hpp"
#include "commands/cs2/current_config.hpp"
#include "json/parse.hpp"
#include "lib/dispatcher.hpp"
#include "platform/files.hpp"

namespace {

const std::string cfg = VARNHOLT_BENCH_FIXTURES "/cs2-profile/cfg";
const std::string userdata_cfg = VARNHOLT_BENCH_FIXTURES "/cs2-profile/userdata-cfg";

class NoEvents : public vh::EventSink {
public:
    void emit(std::string_view, std::string) override {}
};

// The floor: the five files' bytes, read as the command reads them.
std::size_t read_profile_bytes() {
    std::size_t bytes = 0;
    for (const char* name : {"/config.cfg", "/autoexec.cfg"}) bytes += vh::platform::read_file(cfg + name).size();
    for (const char* name : {"/cs2_user_convars_0_slot0.vcfg", "/cs2_user_keys_0_slot0.vcfg", "/cs2_video.txt"})
        bytes += vh::platform::read_file(userdata_cfg + name).size();
    return bytes;
}

// The command as the dispatcher runs it: its arguments read, the files read
// and parsed, the compact answer written.
class ReadCurrentConfig {
public:
    ReadCurrentConfig()
        : spec_(*vh::Dispatcher().find("read_current_config")),
          payload_{vh::json::parse(R"({"cfgPath":")" + cfg + R"(","userdataCfgPath":")" + userdata_cfg + "\"}")} {}

    vh::Reply operator()() { return vh::run_command(spec_, payload_, events_); }

private:
    const vh::CommandSpec& spec_;
    vh::Payload payload_;
    NoEvents events_;
};

void BM_ReadProfileBytes(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(bytes = read_profile_bytes());
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadProfileBytes)->Unit(benchmark::kMicrosecond);

// Reading and parsing without the answer: where the command's time goes.
void BM_ReadGameConfig(benchmark::State& state) {
    for (auto _ : state) {
        auto config = vh::cs2::read_game_config(cfg, userdata_cfg);
        benchmark::DoNotOptimize(config);
    }
}
BENCHMARK(BM_ReadGameConfig)->Unit(benchmark::kMicrosecond);

void BM_ReadCurrentConfig(benchmark::State& state) {
    ReadCurrentConfig command;
    std::size_t answer = 0;
    for (auto _ : state) {
        const vh::Reply reply = command();
        if (!reply.ok) state.SkipWithError(reply.body.c_str());
        benchmark::DoNotOptimize(answer = reply.body.size());
    }
    state.counters["answer_bytes"] = double(answer);
}
BENCHMARK(BM_ReadCurrentConfig)->Unit(benchmark::kMicrosecond);

// The command against its floor in the same iterations: work_us / floor_us = ratio;
// cpu_ratio compares this thread's processor time.
void BM_ReadCurrentConfigAgainstRead(benchmark::State& state) {
    ReadCurrentConfig command;
    vh::bench::run_paired(
        state, vh::bench::Work::on_this_thread, [&] { benchmark::DoNotOptimize(command()); },
        [] { benchmark::DoNotOptimize(read_profile_bytes()); });
}
BENCHMARK(BM_ReadCurrentConfigAgainstRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
