// The reachability probe.
#include "core/InternetChecker.h"

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Reachability.h"

void InternetChecker::start() {
    pingStartTime = eng::Engine::get().time().time;
    // The machine's answer comes from a probe off the main thread; until it is in, the wait runs.
    if (!plat::Reachability::known()) {
        plat::Reachability::refresh();
        awaitingReachability = true;
        return;
    }
    decide();
}

void InternetChecker::decide() {
    using plat::NetworkReachability;
    awaitingReachability = false;
    const NetworkReachability reach = plat::Reachability::internetReachability();
    const bool online = reach == NetworkReachability::ViaLocalAreaNetwork ||
                        (allowCarrierDataNetwork && reach == NetworkReachability::ViaCarrierData);
    if (!online) {
        InternetIsNotAvailable();
        return;
    }
    ping = std::make_unique<plat::Ping>(pingAddress, pingPort);
    pingStartTime = eng::Engine::get().time().time;
}

void InternetChecker::update() {
    const bool waitedOut = eng::Engine::get().time().time - pingStartTime >= waitingTime;
    if (awaitingReachability) {
        if (plat::Reachability::known()) {
            decide();
        } else if (waitedOut) {
            awaitingReachability = false;
            InternetIsNotAvailable();
        }
        return;
    }
    if (!ping) return;
    // A ping that failed at once counts as one that never answers: only the wait decides.
    if (ping->isDone() && ping->time() >= 0) {
        ping.reset();
        InternetAvailable();
    } else if (waitedOut) {
        ping.reset();
        InternetIsNotAvailable();
    }
}

void InternetChecker::InternetAvailable() { plat::Log::info("Internet is available! ;)"); }

void InternetChecker::InternetIsNotAvailable() { plat::Log::info("No Internet :("); }
