#pragma once
// One writer at a time per file inside the process: a command that reads,
// copies and rewrites a file holds that file's turn for the whole sequence, so
// a concurrent call never copies or reads a file another call is replacing.

#include <mutex>
#include <string>

namespace vh::platform {

class FileTurn {
public:
    // Waits for the turn of `path`. Different spellings of one file (a
    // trailing separator, "..", a linked folder) share one turn.
    explicit FileTurn(const std::string& path);

private:
    std::unique_lock<std::mutex> lock_;
};

// The key FileTurn uses for `path`: its folder resolved, then its name.
std::string file_turn_key(const std::string& path);

}  // namespace vh::platform
