#include "lib/worker_pool.hpp"

#include <system_error>
#include <thread>

namespace vh {

WorkerPool::WorkerPool(unsigned limit) : limit_(limit > 0 ? limit : 1) {}

void WorkerPool::post(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() <= idle_ || started_ == limit_) {
        lock.unlock();
        ready_.notify_one();
        return;
    }
    // Counted idle at once: the new worker takes a queued job before it ever waits.
    ++started_;
    ++idle_;
    try {
        std::thread([this] { work(); }).detach();
    } catch (const std::system_error&) {
        --started_;
        --idle_;
        if (started_ == 0) {
            jobs_.pop_back();
            throw;
        }
    }
}

unsigned WorkerPool::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

std::size_t WorkerPool::idle() const {
    std::lock_guard lock(mutex_);
    return idle_;
}

void WorkerPool::work() {
    for (;;) {
        next_job()();
        std::lock_guard lock(mutex_);
        ++idle_;
    }
}

std::function<void()> WorkerPool::next_job() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !jobs_.empty(); });
    --idle_;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace vh
