#pragma once
// The task runtime: a worker pool (up to one thread per processor the process
// may run on, at least four, since commands block on files and child
// processes; each started only when every started one is busy) and a pool for
// the two long blocking jobs. Both start on first use and live for the whole
// process.

#include <functional>

namespace vh {

enum class Pool { task, blocking };

void spawn(Pool pool, std::function<void()> job);

}  // namespace vh
