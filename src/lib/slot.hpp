#pragma once
// A process-wide slot: one value behind one mutex. A holder that ends with a
// fault other than a command's own error leaves the slot poisoned for good.

#include <mutex>
#include <optional>
#include <utility>

#include "lib/command.hpp"

namespace vh {

template <class T>
class Slot {
public:
    // Runs `f(std::optional<T>&)` while holding the slot.
    template <class F>
    decltype(auto) with(F&& f) {
        std::lock_guard lock(mutex_);
        if (poisoned_) throw CommandError("poisoned lock: another task failed inside");
        try {
            return std::forward<F>(f)(value_);
        } catch (const CommandError&) {
            throw;
        } catch (...) {
            poisoned_ = true;
            throw;
        }
    }

private:
    std::mutex mutex_;
    bool poisoned_ = false;
    std::optional<T> value_;
};

}  // namespace vh
