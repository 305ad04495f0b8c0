#pragma once
// A quick reading of a session file for the list: the summary, with every
// frame checked but none kept. It accepts only what the full reader accepts
// with the same summary; whenever it is unsure it answers nothing and the
// caller reads the file the full way.

#include <optional>
#include <string_view>

#include "commands/session/session_summary.hpp"

namespace vh::session {

// Text that is not valid UTF-8 is never accepted.
std::optional<SessionInfo> scan_session_info(std::string_view text);

}  // namespace vh::session
