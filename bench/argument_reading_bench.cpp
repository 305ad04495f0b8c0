// Reading, refusing and answering a command whose arguments are huge, as the
// page or a hostile page may send them: the payload checked whole, the
// argument read and the answer written, through the real commands, against a
// floor that only looks at each byte of the same text once, from 1 to 50 MB:
// the rate (bytes_per_second) and the ratio to the floor say whether it stays linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "paired.hpp"

#include "lib/dispatcher.hpp"

namespace {

class NoEvents : public vh::EventSink {
public:
    void emit(std::string_view, std::string) override {}
};

// What the test gives: the text of the arguments, about `bytes` long.
using ArgumentsOf = std::string (*)(std::size_t bytes);

// record_frame with a string where a number belongs: refused, quoting a part of it.
std::string stats_with_a_string(std::size_t bytes) {
    return R"({"stats":{"cpu_usage_percent":1.0,"cpu_freq_mhz":")" + std::string(bytes, 'x') + R"("}})";
}

// write_autoexec with lines of numbers: the whole array checked, the first number refused.
std::string lines_of_ones(std::size_t bytes) {
    std::string ones;
    ones.reserve(bytes + 2);
    ones += '[';
    while (ones.size() < bytes) ones += "1,";
    ones.back() = ']';
    return R"({"cfgPath":"/nonexistent","lines":)" + ones + "}";
}

// load_session with a huge id beside an ignored member of escapes and UTF-8: both looked at whole.
std::string session_id_and_noise(std::size_t bytes) {
    std::string noise;
    noise.reserve(bytes / 2);
    while (noise.size() < bytes / 2)
        noise +=
            "\\\"\xC3\xA9\\u00e9\xF0\x9F\x98\x80"
            "abcdefgh";
    return R"({"noise":")" + noise + R"(","sessionId":")" + std::string(bytes / 2, '/') + "\"}";
}

// The floor: each byte looked at once.
std::size_t quotes_in(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '"')); }

void read_huge_arguments(benchmark::State& state, const char* command, ArgumentsOf arguments_of) {
    static NoEvents events;
    const vh::Dispatcher dispatcher;
    const vh::CommandSpec& spec = *dispatcher.find(command);
    const std::string text = arguments_of(std::size_t(state.range(0)) << 20);
    std::string given;
    vh::bench::run_paired(
        state, vh::bench::Work::on_this_thread,
        [&] {
            const vh::Payload payload = vh::Payload::parse(std::move(given));
            const vh::Reply reply = vh::run_command(spec, payload, events);
            benchmark::DoNotOptimize(reply.body.data());
            if (reply.ok || reply.body.size() > 1024) state.SkipWithError("not refused with a short text");
        },
        [&] { benchmark::DoNotOptimize(quotes_in(text)); }, [&] { given = text; });
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void BM_RecordFrameWithAHugeString(benchmark::State& state) {
    read_huge_arguments(state, "record_frame", stats_with_a_string);
}
void BM_WriteAutoexecWithLinesOfOnes(benchmark::State& state) {
    read_huge_arguments(state, "write_autoexec", lines_of_ones);
}
void BM_LoadSessionWithAHugeId(benchmark::State& state) {
    read_huge_arguments(state, "load_session", session_id_and_noise);
}

BENCHMARK(BM_RecordFrameWithAHugeString)->Arg(1)->Arg(8)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAutoexecWithLinesOfOnes)->Arg(1)->Arg(8)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSessionWithAHugeId)->Arg(1)->Arg(8)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
