#include "lib/runtime.hpp"

#include <algorithm>
#include <thread>

#include "lib/worker_pool.hpp"
#include "platform/processors.hpp"
#include "platform/waiting.hpp"

namespace vh {
namespace {

// Idle workers sleep on the pool's condition variable; a posted job wakes one. A job is a whole
// command, so a wake-up is small beside it, and a worker that waited for the next job by spinning
// would take the processor from the GTK thread that is about to hand the answer back.
WorkerPool& task_pool() {
    // Never destroyed: workers may still run while the process exits.
    static WorkerPool* pool = [] {
        auto* made = new WorkerPool(std::max(4u, platform::usable_processors()));
        // A command waiting on another's parse leaves its place to the next command.
        platform::set_wait_hook(&WorkerPool::worker_waits);
        return made;
    }();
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
