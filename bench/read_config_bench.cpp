// read_current_config on a profile of real size and shape (bench/fixtures/cs2-profile:
// config.cfg, autoexec.cfg, the user's convars and keys files and cs2_video.txt,
// 35 KB in 1,300 lines), against the least work any answer with these files'
// settings must do: read the five files and write their bytes out as JSON
// strings.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <string>

#include "paired.hpp"
#include "commands/cs2/current_config.hpp"
#include "json/parse.hpp"
#include "lib/dispatcher.hpp"
#include "platform/files/files.hpp"

namespace {

const std::string cfg = VARNHOLT_BENCH_FIXTURES "/cs2-profile/cfg";
const std::string userdata_cfg = VARNHOLT_BENCH_FIXTURES "/cs2-profile/userdata-cfg";

class NoEvents : public vh::EventSink {
public:
    void emit(std::string_view, std::string) override {}
};

// The five files' texts, read as the command reads them (UTF-8 checked, as a
// JSON answer must be).
std::array<std::string, 5> read_profile_texts() {
    const auto read = [](const std::string& path) { return vh::platform::read_text_file(path).value_or(""); };
    return {read(cfg + "/config.cfg"), read(cfg + "/autoexec.cfg"),
            read(userdata_cfg + "/cs2_user_convars_0_slot0.vcfg"), read(userdata_cfg + "/cs2_user_keys_0_slot0.vcfg"),
            read(userdata_cfg + "/cs2_video.txt")};
}

// Each byte as it is written in a JSON string: itself, or its escape.
struct Escapes {
    std::array<std::array<char, 8>, 256> text{};
    std::array<unsigned char, 256> size{};

    constexpr Escapes() {
        constexpr char hex[] = "0123456789abcdef";
        for (unsigned c = 0; c < 256; ++c) {
            text[c] = {char(c)};
            size[c] = 1;
        }
        for (unsigned c = 0; c < 0x20; ++c) {
            text[c] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            size[c] = 6;
        }
        const auto short_escape = [&](unsigned char c, char letter) {
            text[c] = {'\\', letter};
            size[c] = 2;
        };
        short_escape('"', '"');
        short_escape('\\', '\\');
        short_escape('\b', 'b');
        short_escape('\f', 'f');
        short_escape('\n', 'n');
        short_escape('\r', 'r');
        short_escape('\t', 't');
    }
};
constexpr Escapes escapes;

// The floor: the five texts read and written out as one JSON array of strings:
// each byte's eight table bytes copied and the end moved on by its size,
// without a branch, into a buffer reused while it is large enough, and the
// answer taken from it.
std::string profile_as_json_strings() {
    const std::array<std::string, 5> texts = read_profile_texts();
    std::size_t most = 2 + texts.size() * 3 + 8;  // "[", the quotes and commas, "]", the last byte's eight
    for (const std::string& text : texts) most += text.size() * 6;
    static thread_local std::string buffer;
    if (buffer.size() < most) buffer.resize(most);
    char* at = buffer.data();
    *at++ = '[';
    for (const std::string& text : texts) {
        if (at != buffer.data() + 1) *at++ = ',';
        *at++ = '"';
        for (const char c : text) {
            const unsigned char byte = static_cast<unsigned char>(c);
            std::memcpy(at, escapes.text[byte].data(), 8);
            at += escapes.size[byte];
        }
        *at++ = '"';
    }
    *at++ = ']';
    return std::string(buffer.data(), std::size_t(at - buffer.data()));
}

// The command as the dispatcher runs it: its arguments read, the files read
// and parsed, the compact answer written.
class ReadCurrentConfig {
public:
    ReadCurrentConfig()
        : spec_(*vh::Dispatcher().find("read_current_config")),
          payload_{vh::Payload::parse(R"({"cfgPath":")" + cfg + R"(","userdataCfgPath":")" + userdata_cfg + "\"}")} {}

    vh::Reply operator()() { return vh::run_command(spec_, payload_, events_); }

private:
    const vh::CommandSpec& spec_;
    vh::Payload payload_;
    NoEvents events_;
};

void BM_ProfileAsJsonStrings(benchmark::State& state) {
    std::size_t answer = 0;
    for (auto _ : state) benchmark::DoNotOptimize(answer = profile_as_json_strings().size());
    state.counters["answer_bytes"] = double(answer);
}
BENCHMARK(BM_ProfileAsJsonStrings)->Unit(benchmark::kMicrosecond);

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
void BM_ReadCurrentConfigAgainstJsonStrings(benchmark::State& state) {
    ReadCurrentConfig command;
    vh::bench::run_paired(
        state, vh::bench::Work::on_this_thread, [&] { benchmark::DoNotOptimize(command()); },
        [] { benchmark::DoNotOptimize(profile_as_json_strings()); });
}
BENCHMARK(BM_ReadCurrentConfigAgainstJsonStrings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
