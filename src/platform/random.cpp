/*
 * Fills a buffer by calling getrandom until no bytes are left.
 */
#include "platform/random.hpp"

#include <cerrno>
#include <sys/random.h>
#include <system_error>

namespace vh::platform {

void fill_random(std::span<std::byte> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        // One call may deliver fewer bytes than asked, so each continues at done.
        ssize_t n = ::getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
        done += std::size_t(n);
    }
}

}  // namespace vh::platform
