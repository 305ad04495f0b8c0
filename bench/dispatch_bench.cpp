// Dispatch of one small command with a 1 KB argument object: name match, argument
// reading and answer writing, measured through the real dispatcher and pool.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>

#include "json/parse.hpp"
#include "lib/dispatcher.hpp"

namespace {

std::string echo_length(vh::CommandContext& ctx) {
    const auto text = ctx.args.required<std::string>("text");
    const auto lines = ctx.args.required<std::vector<std::string>>("lines");
    return vh::json::to_text(std::vector<std::size_t>{text.size(), lines.size()});
}

class NoEvents : public vh::EventSink {
public:
    void emit(std::string_view, std::string) override {}
};

// The caller's side of one answer: looks for it for a while, then sleeps on the
// flag. Lighter than a promise, whose shared state is allocated and locked.
class OneAnswer {
public:
    void set(vh::Reply reply) {
        reply_ = std::move(reply);
        ready_.store(true, std::memory_order_release);
        ready_.notify_one();
    }

    vh::Reply get() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
        for (unsigned i = 1; !ready_.load(std::memory_order_acquire); ++i) {
            if (i % 64 == 0 && std::chrono::steady_clock::now() > until) {
                ready_.wait(false, std::memory_order_acquire);
                break;
            }
        }
        return std::move(reply_);
    }

private:
    std::atomic<bool> ready_{false};
    vh::Reply reply_;
};

constexpr vh::CommandSpec table[] = {{"echo_length_command", vh::Pool::task, &echo_length}};

std::string one_kilobyte_args() {
    std::string lines;
    for (int i = 0; i < 24; ++i) lines += std::string(i ? "," : "") + "\"cl_crosshairsize \\\"2.5\\\"\"";
    return R"({"text":")" + std::string(200, 'x') + R"(","lines":[)" + lines + "]}";
}

void BM_DispatchRoundTrip(benchmark::State& state) {
    const vh::Dispatcher d(table);
    const std::string args = one_kilobyte_args();
    for (auto _ : state) {
        OneAnswer done;
        vh::Payload payload{vh::json::parse(args)};
        d.invoke_handler({"echo_length_command", std::move(payload), [&](vh::Reply r) { done.set(std::move(r)); }});
        benchmark::DoNotOptimize(done.get());
    }
    state.SetLabel(std::to_string(args.size()) + " byte args");
}
BENCHMARK(BM_DispatchRoundTrip)->Unit(benchmark::kMicrosecond);

// The same work without the hand-off to a worker thread: what the dispatcher
// itself costs, apart from the thread wake-ups.
void BM_CommandBodyInline(benchmark::State& state) {
    const std::string args = one_kilobyte_args();
    NoEvents events;
    for (auto _ : state) {
        vh::Payload payload{vh::json::parse(args)};
        benchmark::DoNotOptimize(vh::run_command(table[0], payload, events));
    }
}
BENCHMARK(BM_CommandBodyInline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
