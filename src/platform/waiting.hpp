#pragma once
// A thread that waits for work another thread is doing (a shared parse) says
// so, so that the pool it belongs to can hand its other jobs to a worker of
// their own meanwhile instead of queueing them behind the wait.

namespace vh::platform {

// Called with true before such a wait and with false after it; set once by
// the task runtime. No hook: waits are not reported.
using WaitHook = void (*)(bool waiting);
void set_wait_hook(WaitHook hook);

// Reports a wait for the length of its scope.
class WaitingOnOtherWork {
public:
    WaitingOnOtherWork();
    ~WaitingOnOtherWork();
    WaitingOnOtherWork(const WaitingOnOtherWork&) = delete;
    WaitingOnOtherWork& operator=(const WaitingOnOtherWork&) = delete;
};

}  // namespace vh::platform
