#include "lib/runtime.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vh {
namespace {

// A worker that has just finished a job looks for the next one for a short while before it
// sleeps: commands come in bursts (a screen's start asks for several), and a job picked up by a
// looking worker costs no thread wake-up.
constexpr auto look_time = std::chrono::microseconds(50);

class WorkerPool {
public:
    explicit WorkerPool(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i) std::thread([this] { work(); }).detach();
    }

    void post(std::function<void()> job) {
        bool wake;
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            queued_.store(jobs_.size(), std::memory_order_release);
            // Each looking worker takes one job (it checks the queue under the lock before it
            // sleeps); a job beyond those wakes a sleeping worker, so jobs never wait for each other.
            wake = sleeping_ > 0 && jobs_.size() > looking_;
        }
        if (wake) ready_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::function<void()> job = next();
            job();
            look();
        }
    }

    std::function<void()> next() {
        std::unique_lock lock(mutex_);
        if (looking_ > 0) --looking_;
        ++sleeping_;
        ready_.wait(lock, [this] { return !jobs_.empty(); });
        --sleeping_;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        queued_.store(jobs_.size(), std::memory_order_release);
        return job;
    }

    // Waits up to look_time for a job to appear; next() then takes it without sleeping.
    void look() {
        {
            std::lock_guard lock(mutex_);
            ++looking_;
        }
        const auto until = std::chrono::steady_clock::now() + look_time;
        while (queued_.load(std::memory_order_acquire) == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<std::size_t> queued_{0};
    unsigned looking_ = 0;   // workers in look(), counted until they reach the queue again
    unsigned sleeping_ = 0;  // workers waiting on ready_
};

WorkerPool& task_pool() {
    // Never destroyed: workers may still run while the process exits.
    static WorkerPool* pool = new WorkerPool(std::max(4u, std::thread::hardware_concurrency()));
    return *pool;
}

}  // namespace

void spawn(Pool pool, std::function<void()> job) {
    if (pool == Pool::task) {
        task_pool().post(std::move(job));
    } else {
        // Blocking jobs are few and long; each gets a thread of its own.
        std::thread(std::move(job)).detach();
    }
}

}  // namespace vh
