// Dispatch of one small command with a 1 KB argument object: name match, argument
// reading and answer writing, measured through the real dispatcher and pool
// with a caller that sleeps until the answer comes, as the GTK thread does,
// against the same command handed to one waiting thread of its own and back
// (the least any hand-off costs: a wake-up there and one back, which one
// processor hides and two do not), and against it run inline.
// tools/bench-bridge times the whole round trip from the page.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "paired.hpp"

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

// The caller's side of its answers, one at a time: sleeps on the flag until it
// is set. It outlives every call, so a worker's late wake-up never meets a
// freed flag.
class Answers {
public:
    void set(vh::Reply reply) {
        reply_ = std::move(reply);
        ready_.store(true, std::memory_order_release);
        ready_.notify_one();
    }

    vh::Reply take() {
        ready_.wait(false, std::memory_order_acquire);
        ready_.store(false, std::memory_order_relaxed);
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

class Caller {
public:
    vh::Reply operator()(const std::string& args) {
        dispatcher_.invoke_handler(
            {"echo_length_command", vh::Payload::parse(args), [this](vh::Reply r) { answers_.set(std::move(r)); }});
        return answers_.take();
    }

private:
    const vh::Dispatcher dispatcher_{table};
    Answers answers_;
};

// The same work without the hand-off to a worker thread.
vh::Reply inline_run(const std::string& args) {
    static NoEvents events;
    const vh::Payload payload = vh::Payload::parse(args);
    return vh::run_command(table[0], payload, events);
}

// The floor of a hand-off: one thread that sleeps until it is given the
// arguments, runs the command inline and wakes the caller with the answer.
class HandOff {
public:
    HandOff()
        : thread_([this] {
              for (;;) {
                  given_.wait(nullptr, std::memory_order_acquire);
                  const std::string* args = given_.exchange(nullptr, std::memory_order_acq_rel);
                  if (args == &stop_) return;
                  answers_.set(inline_run(*args));
              }
          }) {}
    ~HandOff() {
        given_.store(&stop_, std::memory_order_release);
        given_.notify_one();
    }

    vh::Reply operator()(const std::string& args) {
        given_.store(&args, std::memory_order_release);
        given_.notify_one();
        return answers_.take();
    }

private:
    std::atomic<const std::string*> given_{nullptr};
    const std::string stop_;
    Answers answers_;
    std::jthread thread_;
};

// The process's threads, as a counter beside a figure: the pool starts a worker
// whenever a command comes while every started one is busy, and the workers
// started take the commands in turn, so a figure says how many there were.
void note_threads(benchmark::State& state) {
    std::size_t threads = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++threads;
    state.counters["process_threads"] = double(threads);
}

void BM_DispatchRoundTrip(benchmark::State& state) {
    static Caller call;  // outlives the last worker wake-up
    const std::string args = one_kilobyte_args();
    for (auto _ : state) benchmark::DoNotOptimize(call(args));
    state.SetLabel(std::to_string(args.size()) + " byte args");
}
BENCHMARK(BM_DispatchRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_CommandBodyInline(benchmark::State& state) {
    const std::string args = one_kilobyte_args();
    for (auto _ : state) benchmark::DoNotOptimize(inline_run(args));
}
BENCHMARK(BM_CommandBodyInline)->Unit(benchmark::kMicrosecond);

// The round trip against the inline run in the same iterations: work_us / floor_us = ratio.
void BM_DispatchAgainstInline(benchmark::State& state) {
    static Caller call;  // outlives the last worker wake-up
    const std::string args = one_kilobyte_args();
    vh::bench::run_paired(
        state, vh::bench::Work::on_other_threads, [&] { benchmark::DoNotOptimize(call(args)); },
        [&] { benchmark::DoNotOptimize(inline_run(args)); });
    note_threads(state);
}
BENCHMARK(BM_DispatchAgainstInline)->Unit(benchmark::kMicrosecond);

// The round trip against the bare hand-off in the same iterations: what the
// dispatcher and its pool add to the wake-ups any hand-off pays.
void BM_DispatchAgainstHandOff(benchmark::State& state) {
    static Caller call;  // outlives the last worker wake-up
    static HandOff hand_off;
    const std::string args = one_kilobyte_args();
    vh::bench::run_paired(
        state, vh::bench::Work::on_other_threads, [&] { benchmark::DoNotOptimize(call(args)); },
        [&] { benchmark::DoNotOptimize(hand_off(args)); });
    note_threads(state);
}
BENCHMARK(BM_DispatchAgainstHandOff)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
