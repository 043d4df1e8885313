// Reachability: a probe on a thread of its own, its answer kept for the main thread to read without waiting.
#include "platform/Reachability.h"

#include <cstdint>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "platform/Paths.h"

namespace plat {
namespace {

using Clock = std::chrono::steady_clock;

struct State {
    std::mutex lock;
    Reachability::Probe probe;  // empty: the route probe
    std::chrono::milliseconds timeout = Reachability::kProbeTimeout;
    bool fixed = false;
    NetworkReachability answer = NetworkReachability::NotReachable;
    bool known = false;
    Clock::time_point answeredAt;
    bool running = false;
    Clock::time_point startedAt;
    std::uint64_t probeId = 0;  // a probe's answer counts only while it is the latest one started
};

// Never destroyed: a probe thread may still finish after the program's statics are gone.
State& state() {
    static State* s = new State;
    return *s;
}

void answer(State& s, NetworkReachability value, Clock::time_point now) {
    s.answer = value;
    s.known = true;
    s.answeredAt = now;
    s.running = false;
}

// With the lock held.
void startProbe(State& s, Clock::time_point now) {
    s.running = true;
    s.startedAt = now;
    const std::uint64_t id = ++s.probeId;
    Reachability::Probe probe = s.probe ? s.probe : Reachability::Probe(&Reachability::routeProbe);
    std::thread([id, probe = std::move(probe)] {
        NetworkReachability value = probe();
        State& s = state();
        std::lock_guard<std::mutex> hold(s.lock);
        if (s.running && s.probeId == id) answer(s, value, Clock::now());
    }).detach();
}

// With the lock held: a probe past its time-out answers NotReachable; an old or missing answer starts a probe.
void settle(State& s, bool startIfStale) {
    if (s.fixed) return;
    Clock::time_point now = Clock::now();
    if (s.running && now - s.startedAt >= s.timeout) answer(s, NetworkReachability::NotReachable, now);
    if (startIfStale && !s.running && (!s.known || now - s.answeredAt >= Reachability::kAnswerLifetime))
        startProbe(s, now);
}

// Whether a line of /proc/net/route is a usable default route: destination 0, the route up, not loopback.
bool ipv4Default(const std::string& line) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (!(fields >> iface >> destination >> gateway >> flags)) return false;
    constexpr unsigned long kUp = 0x1;
    return iface != "lo" && destination == "00000000" && (std::stoul(flags, nullptr, 16) & kUp);
}

// The same for /proc/net/ipv6_route: destination ::/0, up, not a reject route, not loopback.
bool ipv6Default(const std::string& line) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flags, iface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >> flags >>
          iface))
        return false;
    constexpr unsigned long kUp = 0x1, kReject = 0x200;
    unsigned long f = std::stoul(flags, nullptr, 16);
    return iface != "lo" && prefix == "00" && destination == std::string(32, '0') && (f & kUp) && !(f & kReject);
}

bool anyLine(std::string_view table, bool (*fits)(const std::string&)) {
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        try {
            if (fits(line)) return true;
        } catch (const std::exception&) {  // a heading or a malformed number
        }
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::internetReachability() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    settle(s, true);
    return s.answer;
}

bool Reachability::known() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    settle(s, false);
    return s.known;
}

void Reachability::refresh() {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    settle(s, false);
    if (!s.fixed && !s.running) startProbe(s, Clock::now());
}

void Reachability::setProbe(Probe probe, std::chrono::milliseconds timeout) {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.probe = std::move(probe);
    s.timeout = timeout;
    s.fixed = false;
    s.known = false;
    s.running = false;
    s.answer = NetworkReachability::NotReachable;
    ++s.probeId;
}

void Reachability::setInternetReachability(NetworkReachability value) {
    State& s = state();
    std::lock_guard<std::mutex> hold(s.lock);
    s.fixed = true;
    s.running = false;
    ++s.probeId;
    answer(s, value, Clock::now());
}

bool Reachability::hasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    return anyLine(ipv4Routes, ipv4Default) || anyLine(ipv6Routes, ipv6Default);
}

NetworkReachability Reachability::routeProbe() {
    std::string ipv4 = Paths::readFile("/proc/net/route").value_or("");
    std::string ipv6 = Paths::readFile("/proc/net/ipv6_route").value_or("");
    return hasDefaultRoute(ipv4, ipv6) ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace plat
