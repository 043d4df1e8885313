// How the machine reaches the internet: the latest answer of a probe that runs off the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace plat {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class Reachability {
public:
    using Probe = std::function<NetworkReachability()>;
    static constexpr std::chrono::milliseconds kProbeTimeout{2000};
    static constexpr std::chrono::milliseconds kAnswerLifetime{15000};

    // The latest answer, never waiting for one: NotReachable until a probe has answered. When the answer is
    // older than kAnswerLifetime, or there is none, a probe starts off the main thread; one that has not
    // answered within its time-out counts as NotReachable.
    static NetworkReachability internetReachability();
    // Whether an answer (or a time-out) has come since the probe was set.
    static bool known();
    // Starts a probe now unless one is running or the answer is fixed.
    static void refresh();

    // The probe to run and its time-out; an empty probe is the default, routeProbe. Forgets the latest answer.
    static void setProbe(Probe probe, std::chrono::milliseconds timeout = kProbeTimeout);
    // A fixed answer, known at once; no probe runs until setProbe. Tests and offline builds use it.
    static void setInternetReachability(NetworkReachability value);

    // The default probe: a working default route through an interface other than loopback, from the kernel's
    // IPv4 and IPv6 routing tables. It reads two small files and never touches the network.
    static NetworkReachability routeProbe();
    // Whether the tables, in the text of /proc/net/route and /proc/net/ipv6_route, hold such a route.
    static bool hasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);
};

}  // namespace plat
