// Reachability kept as a configured value; the game makes no network probe of its own here.
#include "platform/Reachability.h"

namespace plat {
namespace {
NetworkReachability& current() {
    static NetworkReachability value = NetworkReachability::NotReachable;
    return value;
}
}  // namespace

NetworkReachability Reachability::internetReachability() { return current(); }
void Reachability::setInternetReachability(NetworkReachability value) { current() = value; }

}  // namespace plat
