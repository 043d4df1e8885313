// The video reward popup's amount and its payment on close.
#include "map/watchVideoForEarn.h"

#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/VideoReward.h"
#include "map/PopupScale.h"

// Shows the reward that the GameConstan flags announce and pays it on close. showReward sets the
// static amount to 1, which ClosedPopup then pays through VideoReward. With neither flag set, the
// amount from before is shown without the "x ". With both set, the gem picture wins, as it is
// chosen last, yet closing pays both.
void watchVideoForEarn::onEnable() {
    close_.opened();
    PopupScale::open(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    if (eng::Text* t = textNumber.get()) t->setText(numberReward);
    if (GameConstan::isHeartReward) showReward(true);
    if (GameConstan::isGemReward) showReward(false);
}

void watchVideoForEarn::showReward(bool heart) {
    if (eng::GameObject* o = iconHeart.get()) o->setActive(heart);
    if (eng::GameObject* o = iconGem.get()) o->setActive(!heart);
    numberReward = 1;
    if (eng::Text* t = textNumber.get()) t->setText("x " + std::to_string(numberReward));
}

// Each flag is cleared once its reward is handled, so the next opening does not pay it again.
void watchVideoForEarn::ClosedPopup() {
    if (!close_.begin()) return;
    if (GameConstan::isHeartReward) {
        if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
        // With 5 lives already, addHeart adds nothing, but the reward still counts as used.
        VideoReward::addHeart(numberReward);
        GameConstan::isHeartReward = false;
        // Comes after the life is added, so the level popup opens with the new life already in the
        // wallet.
        VideoReward::reopenRememberedLevel();
    }
    if (GameConstan::isGemReward) {
        VideoReward::payGem(numberReward);
        GameConstan::isGemReward = false;
    }
    PopupScale::close(gameObject());
}

bool watchVideoForEarn::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<watchVideoForEarn> table{{"ClosedPopup", &watchVideoForEarn::ClosedPopup}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void watchVideoForEarn::remapRefs(eng::RefRemap& r) {
    r(textNumber);
    r(iconGem);
    r(iconHeart);
}
