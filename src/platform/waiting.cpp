/*
 * Keeps one process-wide hook and calls it as wait scopes open and close.
 */
#include "platform/waiting.hpp"

#include <atomic>

namespace vh::platform {
namespace {

std::atomic<WaitHook> wait_hook{nullptr};

}  // namespace

void set_wait_hook(WaitHook hook) { wait_hook = hook; }

WaitingOnOtherWork::WaitingOnOtherWork() {
    // One atomic load serves both test and call.
    if (const WaitHook hook = wait_hook) hook(true);
}

WaitingOnOtherWork::~WaitingOnOtherWork() {
    if (const WaitHook hook = wait_hook) hook(false);
}

}  // namespace vh::platform
