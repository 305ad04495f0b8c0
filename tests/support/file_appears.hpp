#pragma once
// Waits for a file to appear in a folder, as the folder's watcher reports it.

#include <chrono>
#include <filesystem>

namespace vh::test {

// True once `file` exists; false when `limit` passed first. The limit only ends a wait for a file
// that never comes.
bool file_appears(const std::filesystem::path& file, std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace vh::test
