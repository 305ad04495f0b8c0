#include "lib/runtime.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/processors.hpp"

namespace vh {
namespace {

// Idle workers sleep on the condition variable; a posted job wakes one. A job
// is a whole command, so a wake-up is small beside it, and a worker that
// waited for the next job by spinning would take the processor from the GTK
// thread that is about to hand the answer back.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i) std::thread([this] { work(); }).detach();
    }

    void post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        ready_.notify_one();
    }

private:
    void work() {
        for (;;) next_job()();
    }

    std::function<void()> next_job() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !jobs_.empty(); });
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
};

WorkerPool& task_pool() {
    // Never destroyed: workers may still run while the process exits.
    static WorkerPool* pool = new WorkerPool(std::max(4u, platform::usable_processors()));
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
