#pragma once
// A small exFAT or NTFS file system in an image file, attached to a loop
// device and mounted through FUSE over a temporary folder, for the writers'
// tests on the file systems players' game drives use. Needs root and the file
// system's tools; without them `mounted()` is false and `why_not()` says why.

#include <cstddef>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace vh::test {

enum class ImageKind { exfat, ntfs };

class ImageDisk {
public:
    explicit ImageDisk(ImageKind kind, std::size_t bytes = std::size_t(32) << 20);
    ~ImageDisk();
    ImageDisk(const ImageDisk&) = delete;
    ImageDisk& operator=(const ImageDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why_not() const { return why_not_; }
    std::string at(const std::string& relative) const { return (folder_.path() / relative).string(); }

private:
    // Runs a tool found on PATH or in the system folders; its output, or
    // nothing with why_not_ set.
    bool run(const std::string& tool, std::vector<std::string> args, std::string* out = nullptr);

    TempDir image_folder_, folder_;
    std::string loop_;
    bool mounted_ = false;
    std::string why_not_;
};

const char* name_of(ImageKind kind);

}  // namespace vh::test
