#pragma once
// A temporary folder removed with its contents at the end of a test.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vh::test {

class TempDir {
public:
    TempDir();
    // Below `base` in place of the system's temporary folder.
    explicit TempDir(const std::filesystem::path& base);
    // In a memory file system where there is one, for tests of many writes
    // whose flushes are not what they try.
    static TempDir in_memory();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }

    // Writes `content` to `relative` below the folder, creating parent folders.
    std::filesystem::path write(std::string_view relative, std::string_view content) const;

private:
    std::filesystem::path path_;
};

std::string read_all(const std::filesystem::path& file);

// The names in `folder`, sorted, so a test sees any temporary file left behind.
std::vector<std::string> names_in(const std::filesystem::path& folder);

}  // namespace vh::test
