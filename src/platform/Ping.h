// A reachability ping: a non-blocking TCP connect to a numeric address, polled until done.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace plat {

class Ping {
public:
    static constexpr std::uint16_t kDefaultPort = 443;
    static constexpr std::chrono::milliseconds kDefaultTimeout{2000};

    // Starts connecting to an IPv4 or IPv6 address (no name look-up, so nothing blocks). An empty or
    // non-numeric address is done at once with time -1.
    explicit Ping(const std::string& address, std::uint16_t port = kDefaultPort,
                  std::chrono::milliseconds timeout = kDefaultTimeout);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    // Checks the connection without waiting; true once it has connected, failed or timed out.
    bool isDone();
    // Milliseconds the connect took, or -1 while pending and when it failed.
    int time() const { return time_; }
    const std::string& address() const { return address_; }

private:
    void finish(int timeMs);

    std::string address_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::milliseconds timeout_;
    int fd_ = -1;
    bool done_ = false;
    int time_ = -1;
};

}  // namespace plat
