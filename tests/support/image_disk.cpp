/*
 * Builds a small exFAT or NTFS disk in the constructor by running command-line tools one after
 * another: create the image, format it, attach it to a loop device, mount that device. Each step
 * needs the one before, so the first tool that fails ends the construction with mounted_ still
 * false and the reason in why_not_. The destructor goes backwards, unmounting before it detaches
 * the device. The two temporary folders are members, so they are removed after the destructor's
 * body has taken the mount off.
 */
#include "support/image_disk.hpp"

#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/process.hpp"

namespace vh::test {
namespace {

// The tool's full name: the first folder of PATH, /usr/sbin or /sbin that has it.
std::string find_tool(const std::string& tool) {
    std::string folders = std::getenv("PATH") ? std::getenv("PATH") : "";
    // A user's PATH often lacks the sbin folders where the mkfs and mount tools live. With PATH
    // unset the list starts with a colon, and the empty first entry is skipped below.
    folders += ":/usr/sbin:/sbin:/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string candidate = folders.substr(start, end - start) + "/" + tool;
        // An empty entry, as in "/a::/b", would otherwise give "/" + tool, a path in the root
        // folder.
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return {};
}

}  // namespace

const char* name_of(ImageKind kind) { return kind == ImageKind::exfat ? "exFAT" : "NTFS"; }

bool ImageDisk::run(const std::string& tool, std::vector<std::string> args, std::string* out) {
    const std::string path = find_tool(tool);
    if (path.empty()) {
        why_not_ = tool + " is not installed (scripts/setup installs it)";
        return false;
    }
    args.insert(args.begin(), path);
    const platform::ProcessOutput run = platform::run_process(args, std::chrono::seconds(30));
    if (!run.succeeded()) {
        why_not_ = tool + " failed: " + run.err + run.start_error;
        return false;
    }
    // Written on success alone, so loop_ stays empty when losetup fails and the destructor has
    // nothing to detach.
    if (out) *out = run.out;
    return true;
}

ImageDisk::ImageDisk(ImageKind kind, std::size_t bytes) {
    if (::geteuid() != 0) {
        why_not_ = "mounting a file system image needs root";
        return;
    }
    const std::string image = (image_folder_.path() / "disk.img").string();
    // The file is created empty and then extended; the default of 32 << 20 gives 33554432 bytes
    // that read as zeros.
    std::filesystem::resize_file(image_folder_.write("disk.img", ""), bytes);
    // mkntfs needs -F to accept a plain file in place of a block device; -Q skips zeroing the
    // volume.
    const bool made = kind == ImageKind::exfat ? run("mkfs.exfat", {image}) : run("mkntfs", {"-F", "-Q", image});
    // losetup prints the device it picked, such as "/dev/loop3" and a newline, which must go
    // before the name can be an argument.
    if (!made || !run("losetup", {"--find", "--show", image}, &loop_)) return;
    while (!loop_.empty() && (loop_.back() == '\n' || loop_.back() == ' ')) loop_.pop_back();
    mounted_ = kind == ImageKind::exfat ? run("mount.exfat-fuse", {loop_, folder_.str()})
                                        : run("ntfs-3g", {loop_, folder_.str()});
}

ImageDisk::~ImageDisk() {
    // MNT_DETACH takes the mount out of the folder tree at once, even while a file on it is open.
    if (mounted_) ::umount2(folder_.str().c_str(), MNT_DETACH);
    // Tests loop_ and not mounted_, because a failed mount still leaves the device attached.
    if (!loop_.empty()) run("losetup", {"--detach", loop_});
}

}  // namespace vh::test
