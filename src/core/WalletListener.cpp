// The wallet's listeners: kept as weak handles, called in the order they plugged in.
#include "core/WalletListener.h"

#include <algorithm>
#include <typeinfo>

std::vector<eng::Ref<WalletListener>> WalletListener::listeners_;

namespace {

template <class Call>
void announce(std::vector<eng::Ref<WalletListener>>& listeners, Call call) {
    std::erase_if(listeners, [](const eng::Ref<WalletListener>& l) { return !l; });
    // A listener's redraw may plug another one in: walk a snapshot.
    const std::vector<eng::Ref<WalletListener>> snapshot = listeners;
    for (const eng::Ref<WalletListener>& l : snapshot)
        if (WalletListener* listener = l.get()) call(*listener);
}

}  // namespace

void WalletListener::listen(WalletListener* listener) {
    if (!listener) return;
    // One listener of each kind: the one activated last takes the place of the one before.
    std::erase_if(listeners_, [listener](const eng::Ref<WalletListener>& l) {
        const WalletListener* other = l.get();
        return !other || typeid(*other) == typeid(*listener);
    });
    listeners_.emplace_back(listener);
}

void WalletListener::announceCoins() {
    announce(listeners_, [](WalletListener& l) { l.coinsChanged(); });
}

void WalletListener::announceGems() {
    announce(listeners_, [](WalletListener& l) { l.gemsChanged(); });
}
