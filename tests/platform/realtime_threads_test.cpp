/*
 * Raises one extra thread and one forked child to real-time round-robin scheduling, then checks
 * that demoting the process tree moves those two back to the ordinary policy. The test waits until
 * both are raised before it demotes, or the count could come out short.
 */
#include "platform/realtime_threads.hpp"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using vh::platform::demote_realtime_threads;
using vh::platform::demote_realtime_threads_of_tree;

// Linux may report the reset-on-fork flag together with the policy, so it is masked out before
// comparing.
int policy_of(int tid) { return ::sched_getscheduler(tid) & ~SCHED_RESET_ON_FORK; }

bool make_realtime(pthread_t thread) {
    const sched_param param{.sched_priority = 1};
    return ::pthread_setschedparam(thread, SCHED_RR, &param) == 0;
}

TEST(RealtimeThreads, ThreadsOfTheProcessAndItsChildrenRunAtTheOrdinaryPolicyAfterwards) {
    std::atomic<int> tid{0};
    std::atomic<bool> done{false};
    std::thread raised([&] {
        tid = static_cast<int>(::gettid());
        while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (tid == 0) std::this_thread::yield();
    // The thread must end and be joined before the skip returns, since destroying a joinable
    // std::thread terminates the program.
    if (!make_realtime(raised.native_handle())) {
        done = true;
        raised.join();
        GTEST_SKIP() << "this user may not raise a thread to real-time priority";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        make_realtime(::pthread_self());
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    while (policy_of(child) != SCHED_RR) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Two: the raised thread and the child's single thread, as fork copies just the calling
    // thread.
    EXPECT_EQ(demote_realtime_threads_of_tree(), 2);
    EXPECT_EQ(policy_of(tid), SCHED_OTHER);
    EXPECT_EQ(policy_of(child), SCHED_OTHER);
    EXPECT_EQ(demote_realtime_threads(static_cast<int>(::getpid())), 0) << "nothing is left to move";

    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    done = true;
    raised.join();
}

}  // namespace
