#include "host/web_process_launch_guard.hpp"

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vh::host {
namespace {

using ReceiveCall = ssize_t (*)(int, msghdr*, int);

ReceiveCall system_recvmsg() {
    static const auto call = reinterpret_cast<ReceiveCall>(dlsym(RTLD_NEXT, "recvmsg"));
    return call;
}

// The shape of the engine's read of a helper's process id: one byte, with room for exactly one
// credentials message.
bool asks_for_a_process_id(const msghdr* message, int flags) {
    return flags == 0 && message && message->msg_iovlen == 1 && message->msg_iov && message->msg_iov[0].iov_len == 1 &&
           message->msg_control && message->msg_controllen == CMSG_SPACE(sizeof(ucred));
}

bool takes_credentials(int socket) {
    int on = 0;
    socklen_t size = sizeof on;
    return getsockopt(socket, SOL_SOCKET, SO_PASSCRED, &on, &size) == 0 && on;
}

// A child of this process that ended at once and is never waited for: its id stays taken by
// it, so whatever the engine later does with the id (a kill when it drops the helper, a look
// at its memory) meets no other process.
pid_t ended_stand_in() {
    static const pid_t stand_in = [] {
        const pid_t child = vfork();
        if (child == 0) _exit(0);
        return child;
    }();
    return stand_in;
}

// Fills in what a helper that lived would have sent: one byte and its credentials.
ssize_t answer_for_the_ended_helper(msghdr* message) {
    const pid_t stand_in = ended_stand_in();
    if (stand_in <= 0) return 0;
    static_cast<char*>(message->msg_iov[0].iov_base)[0] = 0;
    message->msg_controllen = CMSG_SPACE(sizeof(ucred));
    std::memset(message->msg_control, 0, message->msg_controllen);
    cmsghdr* header = CMSG_FIRSTHDR(message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_CREDENTIALS;
    header->cmsg_len = CMSG_LEN(sizeof(ucred));
    const ucred credentials{stand_in, getuid(), getgid()};
    std::memcpy(CMSG_DATA(header), &credentials, sizeof credentials);
    message->msg_flags = 0;
    return 1;
}

}  // namespace

void guard_web_process_launches() { system_recvmsg(); }

}  // namespace vh::host

// Every receive in the program comes here and goes on to the system's; only a process-id read
// that met a closed socket with nothing in it is answered here instead.
extern "C" ssize_t recvmsg(int socket, msghdr* message, int flags) {
    const bool process_id_read = vh::host::asks_for_a_process_id(message, flags);
    const ssize_t got = vh::host::system_recvmsg()(socket, message, flags);
    if (!process_id_read) return got;
    const int error = errno;
    const bool closed_empty = (got == 0 && message->msg_controllen == 0) || (got < 0 && error == ECONNRESET);
    if (closed_empty && vh::host::takes_credentials(socket)) return vh::host::answer_for_the_ended_helper(message);
    errno = error;
    return got;
}
