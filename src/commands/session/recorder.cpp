#include "commands/session/recorder.hpp"

#include <optional>

#include "commands/session/recording.hpp"
#include "commands/session/session_clock.hpp"
#include "commands/session/session_store.hpp"
#include "lib/slot.hpp"
#include "platform/files/files.hpp"

namespace vh::session {

namespace {

Slot<Recording> g_session_recorder;

}  // namespace

std::string start_recording() {
    return g_session_recorder.with([](std::optional<Recording>& slot) {
        if (slot) throw CommandError("Recording already in progress");
        const std::uint64_t id_ms = unix_time_ms();
        slot = begin_recording(id_ms, unix_time_ms());
        return slot->id;
    });
}

std::optional<bool> record_frame(const monitor::RealtimeStats& stats) {
    return g_session_recorder.with([&](std::optional<Recording>& slot) {
        if (!slot) throw CommandError("No active recording");
        // Nothing when full: its file could take no more. The recording stays
        // open, so stopping it saves every frame it has.
        return record_sample(*slot, stats, unix_time_ms());
    });
}

SessionData stop_recording() {
    return g_session_recorder.with([](std::optional<Recording>& slot) {
        if (!slot) throw CommandError("No active recording");
        SessionData data = finish_recording(*slot, unix_time_ms());
        // Kept open when the file cannot be written, so a retry can still save it.
        if (std::optional<std::string> error = save_session(data)) throw CommandError(*error);
        slot.reset();
        return data;
    });
}

bool is_recording() {
    return g_session_recorder.with([](std::optional<Recording>& slot) { return slot.has_value(); });
}

}  // namespace vh::session
