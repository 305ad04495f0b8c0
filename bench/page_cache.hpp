#pragma once
// The page cache of a benchmark's own files: dropped file by file (which the
// owner of a file may do without privileges) and measured, so a figure said to
// be read from disk is known to be.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace vh::bench {

// Writes back and evicts each file's cached pages.
inline void drop_from_page_cache(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

// The share of the files' pages in the page cache, 0 to 1.
inline double cached_share(const std::vector<std::string>& paths) {
    const long page = ::sysconf(_SC_PAGESIZE);
    std::size_t cached = 0, pages = 0;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size > 0) {
            const std::size_t size = std::size_t(info.st_size);
            if (void* map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0); map != MAP_FAILED) {
                std::vector<unsigned char> resident((size + std::size_t(page) - 1) / std::size_t(page));
                if (::mincore(map, size, resident.data()) == 0) {
                    for (const unsigned char r : resident) cached += r & 1u;
                    pages += resident.size();
                }
                ::munmap(map, size);
            }
        }
        ::close(fd);
    }
    return pages ? double(cached) / double(pages) : 0.0;
}

}  // namespace vh::bench
