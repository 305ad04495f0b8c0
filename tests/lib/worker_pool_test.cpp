#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "lib/worker_pool.hpp"

namespace {

using namespace std::chrono_literals;

// Pools are never destroyed: their workers are detached and outlive the test.
vh::WorkerPool& new_pool(unsigned limit) { return *new vh::WorkerPool(limit); }

TEST(WorkerPool, JobsOneAfterAnotherKeepOneWorker) {
    vh::WorkerPool& pool = new_pool(4);
    std::set<std::thread::id> workers;
    for (int i = 0; i < 20; ++i) {
        std::promise<std::thread::id> ran;
        pool.post([&ran] { ran.set_value(std::this_thread::get_id()); });
        workers.insert(ran.get_future().get());
        // The next job comes once the worker is back to waiting.
        while (pool.idle() == 0) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(workers.size(), 1u);
    EXPECT_EQ(pool.started(), 1u);
}

// Jobs that can only finish together need a worker each, up to the limit; past it they queue.
TEST(WorkerPool, JobsWaitingForEachOtherGetAWorkerEachUpToTheLimit) {
    constexpr unsigned limit = 3;
    vh::WorkerPool& pool = new_pool(limit);
    std::mutex mutex;
    std::condition_variable changed;
    unsigned running = 0, finished = 0;
    std::promise<void> queued_ran;
    for (unsigned i = 0; i < limit; ++i) {
        pool.post([&] {
            std::unique_lock lock(mutex);
            ++running;
            changed.notify_all();
            changed.wait_for(lock, 5s, [&] { return running >= limit; });
            ++finished;
            changed.notify_all();
        });
    }
    pool.post([&] { queued_ran.set_value(); });
    auto queued = queued_ran.get_future();
    ASSERT_EQ(queued.wait_for(5s), std::future_status::ready);
    std::unique_lock lock(mutex);
    EXPECT_EQ(running, limit);
    EXPECT_EQ(pool.started(), limit);
    // The jobs use this frame's locals: it ends only once every one of them is done with them.
    EXPECT_TRUE(changed.wait_for(lock, 5s, [&] { return finished == limit; }));
}

// A pool of one worker whose worker waits on work done elsewhere: a job posted
// meanwhile runs on a worker of its own without waiting for it.
TEST(WorkerPool, AWorkerWaitingOnOthersWorkLeavesItsPlace) {
    vh::WorkerPool& pool = new_pool(1);
    std::promise<void> other_work, waiting, posted_ran, finished;
    pool.post([&] {
        vh::WorkerPool::worker_waits(true);
        waiting.set_value();
        other_work.get_future().wait();
        vh::WorkerPool::worker_waits(false);
        finished.set_value();
    });
    waiting.get_future().wait();
    pool.post([&] { posted_ran.set_value(); });
    EXPECT_EQ(posted_ran.get_future().wait_for(60s), std::future_status::ready);
    other_work.set_value();
    finished.get_future().wait();
    // A thread of no pool reports its waits to nobody.
    vh::WorkerPool::worker_waits(true);
    vh::WorkerPool::worker_waits(false);
}

}  // namespace
