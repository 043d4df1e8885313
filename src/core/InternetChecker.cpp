// The reachability probe.
#include "core/InternetChecker.h"

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Reachability.h"

void InternetChecker::start() {
    using plat::NetworkReachability;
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
    if (!ping) return;
    // A ping that failed at once counts as one that never answers: only the wait decides.
    if (ping->isDone() && ping->time() >= 0) {
        ping.reset();
        InternetAvailable();
    } else if (eng::Engine::get().time().time - pingStartTime >= waitingTime) {
        ping.reset();
        InternetIsNotAvailable();
    }
}

void InternetChecker::InternetAvailable() { plat::Log::info("Internet is available! ;)"); }

void InternetChecker::InternetIsNotAvailable() { plat::Log::info("No Internet :("); }
