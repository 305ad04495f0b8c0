#pragma once
// Worker threads started as the jobs need them, up to a limit: a job posted while every started
// worker is busy starts one more. A program that never has more than two commands in flight then
// keeps two threads, each with its stack and malloc arena, instead of one per processor. Workers
// that have started stay for the life of the process, sleeping while there is nothing to do. A
// worker that waits for another's work does not count against the limit while it waits.

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <condition_variable>

namespace vh {

class WorkerPool {
public:
    explicit WorkerPool(unsigned limit);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Never blocks on the job. Throws std::system_error only when no worker runs and none can be
    // started; a job left waiting for a busy worker when one more cannot be started still runs.
    void post(std::function<void()> job);

    // The calling worker of this pool starts or ends waiting for work another
    // thread does: while it waits, it counts as no worker, so a job posted
    // meanwhile starts one more rather than waiting behind it. No effect on
    // a thread of no pool.
    static void worker_waits(bool waiting);

    unsigned started() const;
    // Started workers waiting for a job.
    std::size_t idle() const;

private:
    void work();
    // Starts one more worker; the lock is held. Throws std::system_error.
    void start_worker();
    std::function<void()> next_job();

    const unsigned limit_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> jobs_;
    unsigned started_ = 0;
    // Workers waiting for another's work: the limit is raised by as many.
    unsigned waiting_ = 0;
    // Workers waiting for a job or about to: each of them takes one of the queued jobs.
    std::size_t idle_ = 0;
};

}  // namespace vh
