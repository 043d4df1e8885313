// The internet reachability check: how the machine reaches the internet, as set up by the program.
#pragma once

namespace plat {

enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

class Reachability {
public:
    // The current reachability: NotReachable unless the program (or a test) set another value.
    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability value);
};

}  // namespace plat
