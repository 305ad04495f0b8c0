// list_sessions over 200 stored sessions of 3,600 frames each, next to the
// time it takes only to read those files' bytes: on one thread, and on as many
// threads as list_sessions itself uses (as many as the processors the process
// may run on, up to its cap; taskset gives it fewer).
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include <unistd.h>

#include "paired.hpp"
#include "commands/session/recording.hpp"
#include "commands/session/session_store.hpp"
#include "platform/files.hpp"

namespace {

constexpr int kSessions = 200;
constexpr int kFrames = 3600;

// A folder of realistic session files, written once per run and removed at exit.
class SessionFolder {
public:
    SessionFolder() {
        path_ = std::filesystem::temp_directory_path() / ("varnholt-bench-sessions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> load(5.0f, 99.0f);
        std::uniform_int_distribution<int> jitter(-40, 40);
        for (int s = 0; s < kSessions; ++s) {
            const std::uint64_t start = 1700000000000ull + std::uint64_t(s) * 4000000;
            vh::session::Recording recording = vh::session::begin_recording(start, start);
            std::uint64_t now = start;
            for (int f = 0; f < kFrames; ++f) {
                vh::monitor::RealtimeStats stats;
                stats.cpu_usage_percent = load(random);
                stats.gpu_usage_percent = load(random);
                stats.ram_usage_percent = 60.0f;
                stats.ram_used_mb = 9800;
                stats.ram_total_mb = 16384;
                stats.gpu_vram_used_mb = 6000;
                stats.disk_read_mbps = load(random);
                stats.nvme_temp_celsius = 45.0f;
                now += std::uint64_t(1000 + jitter(random)) + (f % 500 == 499 ? 2500 : 0);
                stats.timestamp_ms = now;
                vh::session::record_sample(recording, stats, now);
            }
            vh::session::SessionData data = vh::session::finish_recording(recording, now + 10);
            vh::platform::write_file((path_ / (data.info.id + ".json")).string(), vh::json::to_pretty(data));
        }
        for (const auto& entry : std::filesystem::directory_iterator(path_)) bytes_ += entry.file_size();
    }
    ~SessionFolder() { std::filesystem::remove_all(path_); }

    std::string str() const { return path_.string(); }
    std::uint64_t bytes() const { return bytes_; }

private:
    std::filesystem::path path_;
    std::uint64_t bytes_ = 0;
};

const SessionFolder& folder() {
    static SessionFolder instance;
    return instance;
}

void BM_ReadSessionBytes(benchmark::State& state) {
    const SessionFolder& f = folder();
    for (auto _ : state) {
        std::uint64_t total = 0;
        for (const auto& entry : std::filesystem::directory_iterator(f.str()))
            total += vh::platform::read_file(entry.path().string()).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.bytes()));
}
BENCHMARK(BM_ReadSessionBytes)->Unit(benchmark::kMillisecond);

// The same reading spread over list_sessions' thread count, files taken in turn.
class ThreadedRead {
public:
    explicit ThreadedRead(const SessionFolder& f) {
        for (const auto& entry : std::filesystem::directory_iterator(f.str())) paths_.push_back(entry.path().string());
    }

    std::uint64_t operator()() const {
        std::atomic<std::size_t> next{0};
        std::atomic<std::uint64_t> total{0};
        auto work = [&] {
            for (std::size_t i = next++; i < paths_.size(); i = next++) total += vh::platform::read_file(paths_[i]).size();
        };
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads(); ++t) helpers.emplace_back(work);
        work();
        helpers.clear();
        return total.load();
    }

    static unsigned threads() { return vh::session::session_reading_threads(); }

private:
    std::vector<std::string> paths_;
};

void BM_ReadSessionBytesOnListThreads(benchmark::State& state) {
    const ThreadedRead read(folder());
    for (auto _ : state) benchmark::DoNotOptimize(read());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(folder().bytes()));
    state.SetLabel(std::to_string(ThreadedRead::threads()) + " threads");
}
BENCHMARK(BM_ReadSessionBytesOnListThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListSessions(benchmark::State& state) {
    const SessionFolder& f = folder();
    for (auto _ : state) {
        std::vector<vh::session::SessionInfo> list = vh::session::list_sessions_in(f.str());
        if (list.size() != std::size_t(kSessions)) state.SkipWithError("a session was not listed");
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.bytes()));
}
BENCHMARK(BM_ListSessions)->Unit(benchmark::kMillisecond)->UseRealTime();

// list_sessions against its floor on as many threads, in the same iterations:
// work_us / floor_us = ratio.
void BM_ListSessionsAgainstRead(benchmark::State& state) {
    const SessionFolder& f = folder();
    const ThreadedRead read(f);
    vh::bench::run_paired(
        state, vh::bench::Work::on_other_threads,
        [&] { benchmark::DoNotOptimize(vh::session::list_sessions_in(f.str())); },
        [&] { benchmark::DoNotOptimize(read()); });
    state.SetLabel(std::to_string(ThreadedRead::threads()) + " threads");
}
BENCHMARK(BM_ListSessionsAgainstRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
