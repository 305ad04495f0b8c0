#pragma once
// The session files in the "sessions" folder of the per-user data folder.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "commands/session/session_summary.hpp"
#include "platform/files/data_folder.hpp"

namespace vh::session {

// The largest session file read or written. The recorder takes one frame a
// second and writes at most about 2.9 MB an hour, so this holds over ten
// hours of play; a larger file is no session of ours and is refused unread.
inline constexpr std::size_t max_session_bytes = std::size_t(32) << 20;

// The most the frames of one session may take of its file, leaving room for
// the summary, so a recording that stops taking frames there can always be saved.
inline constexpr std::size_t max_session_frame_bytes = max_session_bytes - (std::size_t(64) << 10);

// The bytes one frame adds to its session file, its separator included.
std::size_t stored_frame_bytes(const SessionFrame& frame);

// <app data dir>/sessions, opened without following links: nullopt when it
// does not exist yet; creates nothing. Throws CommandError with the lookup's
// text when there is no data folder, and with the file system's text when the
// folder cannot be opened (a link there included).
std::optional<platform::DataFolder> open_sessions_dir();

// An id names a file inside the folder only when it is not empty, holds no
// "/", "\", ":" or NUL and is not "." or "..".
bool is_safe_session_id(const std::string& id);

// Puts the pretty session file in place, whole, creating the folder (never
// through a link); an
// existing file is never replaced: a "session_<ms>" id taken already moves to
// the next free millisecond (data.info.id follows). The error text on failure.
std::optional<std::string> save_session(SessionData& data);

// Every readable session's summary in `folder`, newest started_at first.
std::vector<SessionInfo> list_sessions_in(const platform::DataFolder& folder);

// The threads list_sessions_in reads files on: one per processor the process
// may run on, at most eight.
unsigned session_reading_threads();

// Each of those threads streams its files through one buffer of this size,
// small enough to stay in a core's own cache beside the reading's other data.
inline constexpr std::size_t session_scan_buffer_bytes = std::size_t(256) << 10;

// Throws CommandError with the file system's or the reader's text.
SessionData load_session_file(const platform::DataFolder& folder, const std::string& id);

// Removes the file; nothing when it does not exist. Throws CommandError.
void delete_session_file(const platform::DataFolder& folder, const std::string& id);

// The reading rules of a stored session; throws json::ParseError.
SessionData parse_session_text(std::string_view text);

}  // namespace vh::session
