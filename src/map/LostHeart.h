// The life popup inside a level, opened by the pause popup's leave button and by the lost screen when Replay finds
// no life: leave for the map at the cost of a life, stay, or restore five lives for five gems and replay.
#pragma once

#include "engine/Component.h"

class LostHeart : public eng::Behaviour<LostHeart> {
public:
    static constexpr int kRestorePrice = 5;

    // Leave: a life is spent and the map of the highest unlocked level opens behind the loading overlay.
    void BackMap();
    // Stay: the level plays on.
    void ClosedPopUp();
    // Restore: five lives for five gems, then the level replays at once as the lost screen's Replay does; with
    // too few gems the popup goes, and with every life already there nothing is bought.
    void BuyHeart();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void onEnable() override;
};
