/*
 * Gives the recorder its time from a scripted list when one was parsed, else from the system
 * clock. The list is built on the first call and kept for the process, so later changes to the
 * variable have no effect. A mutex guards the position shared by callers.
 */
#include "commands/session/session_clock.hpp"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/env.hpp"

namespace vh::session {

namespace {

class ScriptedClock {
public:
    ScriptedClock() {
        platform::Lookup script = platform::env_var("VARNHOLT_SESSION_CLOCK");
        if (!script.ok()) return;
        std::string_view rest = script.value;
        while (!rest.empty()) {
            std::string_view item = rest.substr(0, rest.find(','));
            // Drops the item and its comma; the last item has no comma, hence the min.
            rest.remove_prefix(std::min(rest.size(), item.size() + 1));
            std::uint64_t value = 0;
            auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            // Items that are not wholly a decimal number, such as "12x", are skipped.
            if (ec == std::errc() && ptr == item.data() + item.size()) readings_.push_back(value);
        }
    }

    std::optional<std::uint64_t> next() {
        std::lock_guard lock(mutex_);
        if (readings_.empty()) return std::nullopt;
        const std::uint64_t value = readings_[std::min(next_, readings_.size() - 1)];
        ++next_;
        return value;
    }

private:
    std::mutex mutex_;
    std::vector<std::uint64_t> readings_;
    std::size_t next_ = 0;
};

}  // namespace

std::uint64_t unix_time_ms() {
    static ScriptedClock scripted;
    if (std::optional<std::uint64_t> reading = scripted.next()) return *reading;
    return platform::unix_millis();
}

}  // namespace vh::session
