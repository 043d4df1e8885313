// The fixed-art video reward popup's two closes.
#include "map/reward1Gem.h"

#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "map/VideoReward.h"
#include "map/PopupScale.h"

// Closes the popup from either button and pays 1 gem or 1 life if the matching GameConstan flag is
// set. Each flag is cleared after its payment, and close_ must let a close begin before anything
// is paid. With its flag unset, a button only closes the popup.
void reward1Gem::ClosedPopup() {
    if (!close_.begin()) return;
    if (GameConstan::isGemReward) {
        VideoReward::payGem(1);
        GameConstan::isGemReward = false;
    }
    PopupScale::close(gameObject());
}

void reward1Gem::ClosedPopupRewardHeart() {
    if (!close_.begin()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    if (GameConstan::isHeartReward) {
        VideoReward::addHeart(1);
        GameConstan::isHeartReward = false;
    }
    // Runs after the life is added and also when none was due, so a remembered level opens either
    // way.
    VideoReward::reopenRememberedLevel();
    PopupScale::close(gameObject());
}

bool reward1Gem::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<reward1Gem> table{{"ClosedPopup", &reward1Gem::ClosedPopup},
                                                    {"ClosedPopupRewardHeart", &reward1Gem::ClosedPopupRewardHeart}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
