// The reachability probe: local network first, then a ping that must answer within 2 s of game time.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/InternetChecker.h"
#include "platform/Log.h"
#include "platform/Reachability.h"
#include "support/Harness.h"

namespace {

using plat::NetworkReachability;

// These must equal the checker's log lines to the letter, since count() compares whole lines.
constexpr const char* kYes = "Internet is available! ;)";
constexpr const char* kNo = "No Internet :(";

// A listening socket on 127.0.0.1, so that a ping to it answers.
struct LocalPort {
    // The members are initialised before the constructor body runs, so the socket exists by the
    // time it is bound.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    std::uint16_t port = 0;
    LocalPort() {
        // Zeroing the address leaves the port at 0, which asks the system for any free port. That
        // avoids clashes with other programs; getsockname then reads back the port chosen. Nobody
        // calls accept, because the system completes connections to a listening socket by itself.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 4);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~LocalPort() { ::close(fd); }
};

class InternetCheckerTest : public test::Harness {
protected:
    InternetCheckerTest() {
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
    }
    ~InternetCheckerTest() override {
        // The reachability is shared by the whole process, so it goes back to a fixed state here
        // and no test inherits the network of the one before.
        plat::Reachability::setInternetReachability(NetworkReachability::NotReachable);
        plat::Log::stopCapture();
        plat::Log::setQuiet(false);
    }
    // Address and port are set right after the component is added and before a frame runs, so the
    // checker works with these values from its first update.
    InternetChecker* probe(NetworkReachability reach, std::string address, std::uint16_t port = 443) {
        plat::Reachability::setInternetReachability(reach);
        auto* checker = make("InternetChecker")->addComponent<InternetChecker>();
        checker->pingAddress = std::move(address);
        checker->pingPort = port;
        return checker;
    }
    // Counting, where contains() would be enough for a yes or no, is what lets the tests state
    // that an answer is given once and not repeated.
    static long count(const char* line) {
        const auto& lines = plat::Log::captured();
        return std::count_if(lines.begin(), lines.end(), [&](const plat::LogLine& l) { return l.text == line; });
    }
};

TEST_F(InternetCheckerTest, WithoutALocalNetworkItSaysNoAtOnceAndPingsNothing) {
    // Carrier data is treated like no network at all: only a local network leads on to the ping.
    for (NetworkReachability reach : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrierData}) {
        SCOPED_TRACE(static_cast<int>(reach));
        plat::Log::clearCapture();
        // The port would answer if it were tried, so the missing yes shows that the checker
        // stopped before the ping.
        LocalPort open;
        probe(reach, "127.0.0.1", open.port);
        frames(1);
        EXPECT_EQ(count(kNo), 1);
        // Three seconds run past the two-second limit, so a second answer from the timeout would
        // be counted here.
        step(3.0);
        EXPECT_EQ(count(kNo), 1);
        EXPECT_EQ(count(kYes), 0);
    }
}

TEST_F(InternetCheckerTest, AnAnsweredPingSaysYesOnce) {
    LocalPort open;
    probe(NetworkReachability::ViaLocalAreaNetwork, "127.0.0.1", open.port);
    // The loopback connect completes at once; a few frames give the poll its chance, well inside the 2 s.
    for (int frame = 0; frame < 60 && count(kYes) == 0; ++frame) {
        frames(1);
        // Frames advance game time, but the connection needs real time, so each pass also sleeps a
        // little. The loop ends early once the answer is logged.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(count(kYes), 1);
    // Moving beyond the limit checks that an answered probe does not also report the timeout.
    step(3.0);
    EXPECT_EQ(count(kYes), 1);
    EXPECT_EQ(count(kNo), 0);
}

TEST_F(InternetCheckerTest, APingThatNeverAnswersSaysNoOnceAfterTwoSecondsOfGameTime) {
    // An empty address fails at once; like a ping with no answer, only the wait decides.
    probe(NetworkReachability::ViaLocalAreaNetwork, "");
    // One frame starts the wait before time is stopped, so the pause falls inside it.
    frames(1);
    time().timeScale = 0;
    step(5.0);
    EXPECT_EQ(count(kNo), 0) << "game time stands still while paused";
    time().timeScale = 1;
    // The paused 5 s do not count. The wait is at about 1.9 s here, just under the limit, and the
    // next 0.15 s take it to about 2.05 s.
    step(1.9);
    EXPECT_EQ(count(kNo), 0);
    step(0.15);
    EXPECT_EQ(count(kNo), 1);
    step(3.0);
    EXPECT_EQ(count(kNo), 1);
    EXPECT_EQ(count(kYes), 0);
}

// The machine's answer comes from a probe on its own thread; the checker waits for it within its two seconds.
TEST_F(InternetCheckerTest, ItWaitsForTheMachinesAnswerWithinItsTwoSeconds) {
    LocalPort open;
    // The reachability is left to the probe function instead of being set directly, so for the
    // first frames the checker may have no answer to go by.
    plat::Reachability::setProbe([] { return NetworkReachability::ViaLocalAreaNetwork; });
    auto* checker = make("InternetChecker")->addComponent<InternetChecker>();
    checker->pingAddress = "127.0.0.1";
    checker->pingPort = open.port;
    for (int frame = 0; frame < 100 && count(kYes) == 0; ++frame) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(count(kYes), 1);
    EXPECT_EQ(count(kNo), 0);

    plat::Log::clearCapture();
    plat::Reachability::setProbe([] {
        // The probe sleeps in real time while step() moves game time ahead, so the two seconds are
        // over before the answer arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return NetworkReachability::ViaLocalAreaNetwork;
    });
    make("Checker 2")->addComponent<InternetChecker>();
    step(1.9);
    EXPECT_EQ(count(kNo), 0) << "still waiting";
    // 1.9 s and 0.2 s add up to 2.1 s, just past the limit. The waiting for the probe counts
    // against the same two seconds as the ping.
    step(0.2);
    EXPECT_EQ(count(kNo), 1) << "no answer within the two seconds is no internet";
    EXPECT_EQ(count(kYes), 0);
}

}  // namespace
