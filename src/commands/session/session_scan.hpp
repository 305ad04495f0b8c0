#pragma once
// A quick reading of a session file for the list: the summary, with every
// frame checked but none kept. It accepts only what the full reader accepts
// with the same summary; whenever it is unsure it answers nothing and the
// caller reads the file the full way.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "commands/session/session_summary.hpp"

namespace vh::session {

// A whole text, read as a file holding these bytes. Text that is not valid
// UTF-8 is never accepted.
std::optional<SessionInfo> scan_session_info(std::string_view text);

// Fills its span with the file's next bytes; fewer only at the file's end.
using ReadMore = std::function<std::size_t(std::span<char>)>;

// The same reading of a file taken in pieces through `buffer`, which is
// reused, so the bytes are checked while they are in the cache. A frame that
// does not fit in the buffer ends the quick reading.
std::optional<SessionInfo> scan_session_info(std::span<char> buffer, const ReadMore& read_more);

}  // namespace vh::session
