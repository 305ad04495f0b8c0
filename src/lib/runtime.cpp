#include "lib/runtime.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vh {
namespace {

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
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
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
