#pragma once
// Content for the game's and Steam's files is never larger than what the
// readers take back, so nothing is written that cannot be read again.

#include <cerrno>
#include <cstddef>

#include "platform/files/files.hpp"

namespace vh::platform {

// Throws FileError EFBIG ("File too large") for a size beyond max_read_bytes.
inline void check_readable_size(std::size_t bytes) {
    if (bytes > max_read_bytes) throw FileError(EFBIG, os_error_text(EFBIG));
}

}  // namespace vh::platform
