/*
 * Mounts a tmpfs of limited size over a temporary folder and can fill it until no byte fits. The
 * unmount happens in the destructor's body, before the folder member removes the folder itself.
 */
#include "support/small_disk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace vh::test {

SmallDisk::SmallDisk(std::size_t bytes) {
    if (::geteuid() != 0) return;
    // For 65536 bytes this gives "size=65536,mode=0755".
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("tmpfs", folder_.str().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(folder_.str().c_str(), MNT_DETACH);
}

void SmallDisk::fill() const {
    // The filler is left in place, so the disk stays full after the call.
    const int fd = ::open(at("filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block may still fit a few bytes.
    while (::write(fd, block.data(), 1) > 0) {
    }
    ::close(fd);
}

}  // namespace vh::test
