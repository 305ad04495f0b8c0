#include "lib/runtime.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vh {
namespace {

void cpu_relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Workers that finish a job look for the next one for a short while before
// sleeping, so a caller that answers and asks again reaches an awake worker
// without a futex wake-up. A poster wakes a sleeper only when no worker is
// looking; a looking worker that takes a job while more wait wakes one more.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i) std::thread([this] { work(); }).detach();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            queued_.store(jobs_.size(), std::memory_order_relaxed);
        }
        if (looking_.load() == 0) ready_.notify_one();
    }

private:
    static constexpr auto kLookFor = std::chrono::microseconds(100);
    static constexpr int kMaxLooking = 2;

    void work() {
        for (;;) next_job()();
    }

    // Waits for a job for a while without sleeping; returns early when one is queued.
    void look_for_job() {
        if (looking_.fetch_add(1) >= kMaxLooking) {
            looking_.fetch_sub(1);
            return;
        }
        const auto until = std::chrono::steady_clock::now() + kLookFor;
        for (unsigned i = 1; queued_.load(std::memory_order_relaxed) == 0; ++i) {
            cpu_relax();
            if (i % 64 == 0 && std::chrono::steady_clock::now() > until) break;
        }
        // After this, a poster that saw this worker looking has its job in the
        // queue before the lock below is taken.
        looking_.fetch_sub(1);
    }

    std::function<void()> next_job() {
        look_for_job();
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !jobs_.empty(); });
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        queued_.store(jobs_.size(), std::memory_order_relaxed);
        const bool more = !jobs_.empty();
        lock.unlock();
        if (more && looking_.load() == 0) ready_.notify_one();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    std::atomic<std::size_t> queued_{0};
    std::atomic<int> looking_{0};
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
