// list_sessions over 200 stored sessions of 3,600 frames each, against reading
// the same files the same way: on as many threads as list_sessions itself uses
// (as many as the processors the process may run on, up to its cap; taskset
// gives it fewer), each streaming its files through one reused buffer; with
// the files in the page cache and with them dropped from it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string_view>
#include <thread>
#include <vector>

#include <dirent.h>
#include <unistd.h>

#include "page_cache.hpp"
#include "paired.hpp"
#include "commands/session/recording.hpp"
#include "commands/session/session_store.hpp"
#include "platform/files/files.hpp"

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

// The floor: the same files read the same way, with nothing checked. The
// folder listed, its ".json" files shared out among as many threads as
// list_sessions uses, each streaming its files through one reused buffer of
// the size list_sessions streams them through.
class StreamedRead {
public:
    explicit StreamedRead(const SessionFolder& f) : folder_(f.str()) {}

    std::uint64_t operator()() const {
        const std::vector<std::string> paths = json_files(folder_);
        std::atomic<std::size_t> next{0};
        std::atomic<std::uint64_t> total{0};
        auto work = [&] {
            const std::unique_ptr<char[]> buffer(new char[vh::session::session_scan_buffer_bytes]);
            std::uint64_t bytes = 0;
            for (std::size_t i = next++; i < paths.size(); i = next++) {
                vh::platform::FileReader file(paths[i], {vh::session::max_session_bytes, false});
                while (const std::size_t n = file.read({buffer.get(), vh::session::session_scan_buffer_bytes}))
                    bytes += n;
            }
            total += bytes;
        };
        std::vector<std::jthread> helpers;
        for (unsigned t = 1; t < threads() && t < paths.size(); ++t) helpers.emplace_back(work);
        work();
        helpers.clear();
        return total.load();
    }

    static unsigned threads() { return vh::session::session_reading_threads(); }

    // Listed as list_sessions lists them.
    static std::vector<std::string> json_files(const std::string& folder) {
        std::vector<std::string> out;
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) return out;
        while (const dirent* entry = ::readdir(dir))
            if (std::string_view(entry->d_name).ends_with(".json")) out.push_back(folder + "/" + entry->d_name);
        ::closedir(dir);
        return out;
    }

private:
    std::string folder_;
};

std::vector<vh::session::SessionInfo> list_all(benchmark::State& state, const SessionFolder& f) {
    std::vector<vh::session::SessionInfo> list = vh::session::list_sessions_in(*vh::platform::DataFolder::at(f.str()));
    if (list.size() != std::size_t(kSessions)) state.SkipWithError("a session was not listed");
    return list;
}

void label(benchmark::State& state, const char* cache) {
    state.SetLabel(std::to_string(StreamedRead::threads()) + " threads, page cache " + cache);
}

void BM_ListSessions(benchmark::State& state) {
    const SessionFolder& f = folder();
    for (auto _ : state) benchmark::DoNotOptimize(list_all(state, f));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.bytes()));
    label(state, "warm");
}
BENCHMARK(BM_ListSessions)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StreamedRead(benchmark::State& state) {
    const SessionFolder& f = folder();
    const StreamedRead read(f);
    for (auto _ : state) benchmark::DoNotOptimize(read());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(f.bytes()));
    label(state, "warm");
}
BENCHMARK(BM_StreamedRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// list_sessions against its floor in the same iterations, the files in the
// page cache: work_us / floor_us = ratio.
void BM_ListSessionsAgainstRead_Warm(benchmark::State& state) {
    const SessionFolder& f = folder();
    const StreamedRead read(f);
    read();
    vh::bench::run_paired(
        state, vh::bench::Work::on_other_threads, [&] { benchmark::DoNotOptimize(list_all(state, f)); },
        [&] { benchmark::DoNotOptimize(read()); });
    label(state, "warm");
}
BENCHMARK(BM_ListSessionsAgainstRead_Warm)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// The same with the files' pages dropped from the page cache before each run,
// so both read from the disk; cached_pct is the share of the files' pages
// found still cached after a drop (0 when the drop works).
void BM_ListSessionsAgainstRead_Dropped(benchmark::State& state) {
    const SessionFolder& f = folder();
    const StreamedRead read(f);
    const std::vector<std::string> files = StreamedRead::json_files(f.str());
    vh::bench::drop_from_page_cache(files);
    state.counters["cached_pct"] = 100 * vh::bench::cached_share(files);
    vh::bench::run_paired(
        state, vh::bench::Work::on_other_threads, [&] { benchmark::DoNotOptimize(list_all(state, f)); },
        [&] { benchmark::DoNotOptimize(read()); }, [&] { vh::bench::drop_from_page_cache(files); });
    label(state, "dropped");
}
BENCHMARK(BM_ListSessionsAgainstRead_Dropped)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(10.0);

}  // namespace

BENCHMARK_MAIN();
