// The wallet's announcement that coins or gems changed; the screens that show them plug in when they wake.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

// The map's top bar and the buy-more offer derive from it and listen from their activation on.
class WalletListener : public eng::Component {
public:
    virtual void coinsChanged() {}
    virtual void gemsChanged() {}

    // Plugs a listener in, in place of any earlier one of its class; a destroyed one drops out by itself.
    static void listen(WalletListener* listener);
    // What the wallet calls after a change, in the order the listeners plugged in.
    static void announceCoins();
    static void announceGems();

private:
    static std::vector<eng::Ref<WalletListener>> listeners_;
};
