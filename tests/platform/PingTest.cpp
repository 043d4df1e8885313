// The ping and the reachability setting: unconfigured means not reachable; a closed port fails, an open one answers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/Ping.h"

namespace {
using namespace std::chrono_literals;
using plat::Ping;

// A listening socket on 127.0.0.1; close() leaves its port closed.
struct LocalPort {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    std::uint16_t port = 0;
    LocalPort() {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~LocalPort() { close(); }
    void close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// Polls once per "frame" as the game does; gives up well after the ping's own time-out.
bool pollUntilDone(Ping& ping) {
    for (int frame = 0; frame < 5000 && !ping.isDone(); ++frame) std::this_thread::sleep_for(1ms);
    return ping.isDone();
}

TEST(Ping, WithoutAUsableAddressItIsDoneAtOnceWithMinusOne) {
    for (const char* address : {"", "example.com", "256.1.1.1", "127.0.0.1 "}) {
        SCOPED_TRACE(address);
        Ping ping(address);
        EXPECT_TRUE(ping.isDone());
        EXPECT_EQ(ping.time(), -1);
    }
}

TEST(Ping, AClosedPortFailsAndAnOpenOneAnswers) {
    LocalPort closed;
    closed.close();
    Ping refused("127.0.0.1", closed.port, 1000ms);
    ASSERT_TRUE(pollUntilDone(refused));
    EXPECT_EQ(refused.time(), -1);

    LocalPort open;
    Ping answered("127.0.0.1", open.port, 1000ms);
    ASSERT_TRUE(pollUntilDone(answered));
    EXPECT_GE(answered.time(), 0);

    LocalPort open6;  // the IPv6 loopback may be missing; only check that it finishes
    Ping v6("::1", open6.port, 200ms);
    EXPECT_TRUE(pollUntilDone(v6));
}

}  // namespace
