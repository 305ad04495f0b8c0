#pragma once
// A tiny tmpfs mounted over a temporary folder, for tests of a full disk.
// Mounting needs root; without it `mounted()` is false and the test skips.

#include <string>

#include "support/temp_dir.hpp"

namespace vh::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    std::string at(const std::string& relative) const { return (folder_.path() / relative).string(); }
    // Fills the disk with a filler file until a write fails.
    void fill() const;

private:
    TempDir folder_;
    bool mounted_ = false;
};

// Skips the test with a message when the disk could not be mounted.
#define VH_REQUIRE_SMALL_DISK(disk) \
    if (!(disk).mounted()) GTEST_SKIP() << "a full-disk test needs root to mount a small tmpfs"

}  // namespace vh::test
