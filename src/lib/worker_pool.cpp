#include "lib/worker_pool.hpp"

#include <system_error>
#include <thread>

namespace vh {
namespace {

// The pool whose worker the calling thread is, if any.
thread_local WorkerPool* current_pool = nullptr;

}  // namespace

WorkerPool::WorkerPool(unsigned limit) : limit_(limit > 0 ? limit : 1) {}

void WorkerPool::start_worker() {
    // Counted idle at once: the new worker takes a queued job before it ever waits.
    ++started_;
    ++idle_;
    try {
        std::thread([this] {
            current_pool = this;
            work();
        }).detach();
    } catch (const std::system_error&) {
        --started_;
        --idle_;
        throw;
    }
}

void WorkerPool::post(std::function<void()> job) {
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    if (jobs_.size() <= idle_ || started_ >= limit_ + waiting_) {
        lock.unlock();
        ready_.notify_one();
        return;
    }
    try {
        start_worker();
    } catch (const std::system_error&) {
        if (started_ == 0) {
            jobs_.pop_back();
            throw;
        }
    }
}

void WorkerPool::worker_waits(bool waiting) {
    WorkerPool* pool = current_pool;
    if (!pool) return;
    std::lock_guard lock(pool->mutex_);
    if (!waiting) {
        --pool->waiting_;
        return;
    }
    ++pool->waiting_;
    // Jobs queued already get the worker this one stands aside for.
    if (pool->jobs_.size() <= pool->idle_ || pool->started_ >= pool->limit_ + pool->waiting_) return;
    try {
        pool->start_worker();
    } catch (const std::system_error&) {
        // The queued jobs wait for a worker to come free, as before.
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
