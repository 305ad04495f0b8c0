/*
 * Sends commands through a dispatcher built on a small test table and checks that they run side by
 * side, that names match exactly and that a thrown fault still produces an answer. The reply
 * callback is turned into a future, so a test can wait for a result from another thread. One test
 * walks the real command table instead, and the last one checks a slot on its own, without a
 * dispatcher.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <stdexcept>

#include "lib/dispatcher.hpp"
#include "lib/slot.hpp"

namespace {

using namespace std::chrono_literals;

// A command that runs until its test lets it finish.
std::shared_future<void> held_until;
// Reads the shared future above, so a test must assign it before it sends held_command.
std::string held(vh::CommandContext&) {
    held_until.wait();
    return "\"released\"";
}

std::string quick(vh::CommandContext&) { return "1"; }

std::string throws_logic_error(vh::CommandContext&) { throw std::logic_error("boom"); }

constexpr vh::CommandSpec test_table[] = {
    {"held_command", vh::Pool::task, &held},
    {"quick_command", vh::Pool::task, &quick},
    {"blocking_quick", vh::Pool::blocking, &quick},
    {"faulty_command", vh::Pool::task, &throws_logic_error},
};

std::future<vh::Reply> send(const vh::Dispatcher& d, const std::string& name) {
    // The callback shares ownership of the promise, because the answer may arrive after this
    // function has returned.
    auto promise = std::make_shared<std::promise<vh::Reply>>();
    auto future = promise->get_future();
    const bool started = d.invoke_handler({name, {}, [promise](vh::Reply r) { promise->set_value(std::move(r)); }});
    // An unknown name never reaches a handler, so the refusal is answered here. This relies on the
    // callback not being called when the result is false: a promise set twice throws.
    if (!started) promise->set_value({false, vh::command_not_found(name)});
    return future;
}

TEST(Dispatcher, CommandsStartedTogetherRunConcurrently) {
    std::promise<void> release;
    held_until = release.get_future().share();
    const vh::Dispatcher d(test_table);
    auto slow = send(d, "held_command");
    auto fast = send(d, "quick_command");
    // The quick command answers while the first one still runs; the bound only keeps a dispatcher
    // that runs them one after the other from hanging the test.
    const bool answered = fast.wait_for(60s) == std::future_status::ready;
    // The held command must still be unanswered here; otherwise the quick one could simply have
    // run after it.
    EXPECT_EQ(slow.wait_for(0ms), std::future_status::timeout);
    // Released before the assertion that can leave the test, so the held command can finish either
    // way.
    release.set_value();
    ASSERT_TRUE(answered);
    EXPECT_EQ(slow.get().body, "\"released\"");
    EXPECT_EQ(send(d, "blocking_quick").get().body, "1");
}

TEST(Dispatcher, NamesMatchWholeAndCaseSensitively) {
    const vh::Dispatcher d(test_table);
    for (const char* name : {"Quick_command", "quick_command ", "quick", ""}) {
        EXPECT_EQ(send(d, name).get().body, vh::command_not_found(name));
    }
}

TEST(Dispatcher, AFaultInATaskBecomesOneErrorAnswer) {
    const vh::Dispatcher d(test_table);
    const vh::Reply r = send(d, "faulty_command").get();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.body, "command faulty_command failed: boom");
}

TEST(Dispatcher, TheTableHoldsTheFortyFiveCommandsOnce) {
    const auto table = vh::command_table();
    ASSERT_EQ(table.size(), 45u);
    const vh::Dispatcher d;
    for (const auto& spec : table) {
        // Comparing addresses also proves the names unique: of two entries with the same name, a
        // look-up could return only one.
        EXPECT_EQ(d.find(spec.name), &spec);
        EXPECT_GE(spec.name.size(), 10u);
        EXPECT_LE(spec.name.size(), 32u);
        const bool blocking = spec.name == "analyze_hardware" || spec.name == "fetch_prosettings_player";
        EXPECT_EQ(spec.pool == vh::Pool::blocking, blocking) << spec.name;
    }
}

TEST(Slot, AFaultPoisonsTheSlotForLaterTakersButACommandErrorDoesNot) {
    vh::Slot<int> slot;
    EXPECT_THROW(slot.with([](std::optional<int>&) -> int { throw vh::CommandError("No active recording"); }),
                 vh::CommandError);
    EXPECT_EQ(slot.with([](std::optional<int>& v) {
        v = 3;
        return *v;
    }),
              3);
    EXPECT_THROW(slot.with([](std::optional<int>&) -> int { throw std::runtime_error("fault"); }), std::runtime_error);
    try {
        // The slot still held 3 before the fault, so without the poisoning this would return
        // normally and reach FAIL.
        slot.with([](std::optional<int>& v) { return *v; });
        FAIL();
    } catch (const vh::CommandError& e) {
        EXPECT_STREQ(e.what(), "poisoned lock: another task failed inside");
    }
}

}  // namespace
