// A reachability probe that only writes log lines: local network, then a ping answered within 2 s of game time.
// While the machine's reachability is not yet known, the first of those 2 s wait for it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/Ping.h"

// The pinged host, a numeric address of a well-known public host that answers; a setting of the build.
#ifndef GAME_PING_ADDRESS
#define GAME_PING_ADDRESS ""
#endif

class InternetChecker : public eng::Behaviour<InternetChecker> {
public:
    // Mobile data does not count as internet.
    static constexpr bool allowCarrierDataNetwork = false;
    static constexpr float waitingTime = 2.0f;
    std::string pingAddress = GAME_PING_ADDRESS;
    // The ping is a connect to this port of the host.
    std::uint16_t pingPort = plat::Ping::kDefaultPort;

    InternetChecker() = default;
    // A copy keeps the settings; it has no ping of its own yet.
    InternetChecker(const InternetChecker& o) : Behaviour(o), pingAddress(o.pingAddress), pingPort(o.pingPort) {}

    void InternetAvailable();
    void InternetIsNotAvailable();

protected:
    void start() override;
    void update() override;

private:
    void decide();

    bool awaitingReachability = false;
    // The pending ping; absent when none runs.
    std::unique_ptr<plat::Ping> ping;
    double pingStartTime = 0;
};
