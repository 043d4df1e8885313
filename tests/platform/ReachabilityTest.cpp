// Reachability: the answer of an injected probe, read without waiting, the probe's time-out, the route tables.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Reachability.h"

namespace {
using namespace std::chrono_literals;
using plat::NetworkReachability;
using plat::Reachability;

// A probe that answers only once the test lets it; its state outlives the test, as the probe's thread may.
class HeldProbe {
public:
    explicit HeldProbe(NetworkReachability value) : state_(std::make_shared<State>()) { state_->value = value; }
    Reachability::Probe probe() const {
        // The lambda copies the shared pointer and does not capture this, so the state stays alive
        // for a thread that is still in the probe after the HeldProbe is gone.
        return [state = state_] {
            std::unique_lock<std::mutex> hold(state->lock);
            // Counted before the wait, so calls() also includes a probe that is still held.
            ++state->calls;
            // Waiting gives up the lock, which lets release() and calls() take it. The condition
            // covers a release that came before the wait as well as spurious wake-ups.
            state->released.wait(hold, [&] { return state->open; });
            return state->value;
        };
    }
    void release() const {
        {
            std::lock_guard<std::mutex> hold(state_->lock);
            state_->open = true;
        }
        // Notified after the lock is dropped, so the woken thread does not run straight into a
        // held mutex.
        state_->released.notify_all();
    }
    int calls() const {
        std::lock_guard<std::mutex> hold(state_->lock);
        return state_->calls;
    }

private:
    struct State {
        NetworkReachability value{};
        std::mutex lock;
        std::condition_variable released;
        bool open = false;
        int calls = 0;
    };
    std::shared_ptr<State> state_;
};

bool waitUntilKnown() {
    // Gives up after 5000 sleeps of 1 ms, about five seconds or somewhat more, so a missing answer
    // fails the test instead of hanging it.
    for (int i = 0; i < 5000 && !Reachability::known(); ++i) std::this_thread::sleep_for(1ms);
    return Reachability::known();
}

class ReachabilityTest : public ::testing::Test {
protected:
    // Reachability keeps its state statically, so each test ends by fixing an answer. Being in the
    // destructor, this also runs after a failed ASSERT.
    ~ReachabilityTest() override { Reachability::setInternetReachability(NetworkReachability::NotReachable); }
};

TEST_F(ReachabilityTest, TheAnswerIsReadWithoutWaitingForTheProbe) {
    HeldProbe held(NetworkReachability::ViaLocalAreaNetwork);
    Reachability::setProbe(held.probe());
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable) << "no answer yet";
    EXPECT_FALSE(Reachability::known());
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable) << "the probe still holds";
    held.release();
    // The answer comes from another thread, so it may not be there yet when release() returns.
    ASSERT_TRUE(waitUntilKnown());
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
    // Several reads were made both before and after the answer, and none of them may have started
    // a second probe.
    EXPECT_EQ(held.calls(), 1) << "one probe at a time, and a fresh answer is kept";
}

TEST_F(ReachabilityTest, AProbeThatDoesNotAnswerInTimeCountsAsNotReachable) {
    HeldProbe held(NetworkReachability::ViaLocalAreaNetwork);
    Reachability::setProbe(held.probe(), 20ms);
    Reachability::refresh();
    // The probe is still held here, so only the 20 ms time-out can make the answer known.
    ASSERT_TRUE(waitUntilKnown());
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable);
    // Lets the waiting probe finish, which produces the late answer that the last check expects to
    // be ignored.
    held.release();
    // Gives that answer time to arrive; checking at once could pass before it did.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::NotReachable) << "a late answer is dropped";
}

TEST_F(ReachabilityTest, AFixedAnswerIsKnownAtOnceAndRunsNoProbe) {
    Reachability::setInternetReachability(NetworkReachability::ViaCarrierData);
    EXPECT_TRUE(Reachability::known());
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ViaCarrierData);
}

// The texts follow the layout of Linux's IPv4 and IPv6 route tables. The lowest flag bit means the
// route is up, so 0003 counts and 0002 does not. Bit 0x200 marks a reject route, so 00000201 is
// refused even though it is up.
TEST(ReachabilityRoutes, OnlyAWorkingDefaultRouteOffLoopbackCounts) {
    const std::string v4Head = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // An IPv6 address is 32 hex digits in this table; all zeros with prefix length 00 is the
    // default route.
    const std::string zero(32, '0');
    // Fills in the columns that stay the same, so a case names only the destination, prefix
    // length, flags and interface.
    auto v6 = [&](const std::string& dest, const char* prefix, const char* flags, const char* iface) {
        return dest + " " + prefix + " " + zero + " 00 " + zero + " 00000400 00000002 00000000 " + flags + " " + iface +
               "\n";
    };
    struct Case {
        const char* what;
        std::string v4, v6;
        bool reachable;
    };
    // The IPv6 cases pass an IPv4 table with just its heading, so that line must not be taken for
    // a route. In the local prefix case, "fd" replaces two zeros to keep the address at 32 digits.
    const Case cases[] = {
        {"nothing", "", "", false},
        {"ipv4 default", v4Head + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", "", true},
        {"ipv4 local network only", v4Head + "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", "", false},
        {"ipv4 default that is down", v4Head + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", "",
         false},
        {"ipv4 default on loopback", v4Head + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "", false},
        {"ipv6 default", v4Head, v6(zero, "00", "00000003", "wlan0"), true},
        {"ipv6 unreachable default on loopback", v4Head, v6(zero, "00", "00200200", "lo"), false},
        {"ipv6 reject route", v4Head, v6(zero, "00", "00000201", "eth0"), false},
        {"ipv6 local prefix", v4Head, v6("fd" + zero.substr(2), "40", "00000001", "eth0"), false},
        {"junk", "eth0 zz", "not a table\n", false},
    };
    // The junk case shows that lines which do not parse count as no route.
    for (const auto& c : cases) EXPECT_EQ(Reachability::hasDefaultRoute(c.v4, c.v6), c.reachable) << c.what;
}

}  // namespace
