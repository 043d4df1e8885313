// Non-blocking TCP connect with a time-out, checked with poll() each frame.
#include "platform/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

// Starts a connect that does not block, then settles it through repeated isDone() calls, which
// look at the socket once without waiting. Failures known at once and connects that succeed at
// once are settled in the constructor itself. Either way finish() stores the result and closes the
// socket, and later isDone() calls return early. The time-out is checked only inside isDone(), so
// the caller has to keep calling it.
Ping::Ping(const std::string& address, std::uint16_t port, std::chrono::milliseconds timeout)
    : address_(address), start_(std::chrono::steady_clock::now()), timeout_(timeout) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
    } else {
        finish(-1);
        return;
    }
    fd_ = socket(storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        finish(-1);
        return;
    }
    if (connect(fd_, reinterpret_cast<sockaddr*>(&storage), length) == 0) {
        finish(0);
    } else if (errno != EINPROGRESS) {
        finish(-1);
    }
}

Ping::~Ping() {
    if (fd_ >= 0) close(fd_);
}

void Ping::finish(int timeMs) {
    done_ = true;
    time_ = timeMs;
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
}

bool Ping::isDone() {
    if (done_) return true;
    auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
    pollfd p{fd_, POLLOUT, 0};
    // An error or hang-up also counts as an event here, so SO_ERROR is needed to tell a connected
    // socket (0) from a refused one.
    if (poll(&p, 1, 0) > 0) {
        int err = 0;
        socklen_t len = sizeof err;
        if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
        // The time runs up to this check, not to the connect itself: one that completes after 20
        // ms but is first polled at 33 ms reports 33.
        finish(err == 0 ? static_cast<int>(elapsed.count()) : -1);
    } else if (elapsed >= timeout_) {
        finish(-1);
    }
    return done_;
}

}  // namespace plat
