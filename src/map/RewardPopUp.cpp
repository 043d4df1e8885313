// The free-reward popup's amount and its payment on close.
#include "map/RewardPopUp.h"

#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "map/PopupScale.h"

// Holds a free reward until its popup is closed, then pays it. showReward puts the amount in the
// static numberReward and activates the popup; onEnable rearms the close guard and settles the
// currency, and ClosedPopup takes the amount and adds it to the wallet. Amount and currency are
// static, so they belong to the class and not to one popup object.
void RewardPopUp::onEnable() {
    close_.opened();
    PopupScale::open(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    // Copied once per opening, so a later change of coinChoose alters neither the icon shown nor
    // the currency paid.
    isCoin = coinChoose;
    if (eng::GameObject* o = iconCoin.get()) o->setActive(isCoin);
    if (eng::GameObject* o = iconGem.get()) o->setActive(!isCoin);
    showAmount();
}

void RewardPopUp::showAmount() {
    if (eng::Text* t = textNumber.get()) t->setText("x " + std::to_string(numberReward));
}

void RewardPopUp::showReward(eng::GameObject* popup, int amount) {
    RewardPopUp* open = popup ? popup->getComponent<RewardPopUp>() : nullptr;
    if (open && popup->activeInHierarchy() && !open->close_.closing()) {
        // The popup stays modal while it is open, so the tab and with it the currency are those it shows.
        numberReward += amount;
        open->showAmount();
        return;
    }
    // Stored before the activation below, because onEnable prints it.
    numberReward = amount;
    if (!popup) return;
    if (popup->activeSelf()) {
        // Closing: its shrink would hide it with this reward unpaid.
        eng::Tween::cancel(popup);
        popup->setActive(false);
    }
    popup->setActive(true);
}

void RewardPopUp::ClosedPopup() {
    // A press during the shrink stops here, before it can touch the reward or restart the tween.
    if (!close_.begin()) return;
    if (isGemVideo) {
        GameConstan::ClosePupupRewardAdsFreeMenu = true;
        isGemVideo = false;
    }
    // Emptied before the payment: with 5 waiting, reward becomes 5 and numberReward 0, so the same
    // amount cannot be paid again.
    const int reward = std::exchange(numberReward, 0);
    if (reward != 0) {
        if (isCoin) GameConstan::AddCoin(reward);
        else GameConstan::AddGem(reward);
    }
    PopupScale::close(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

bool RewardPopUp::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<RewardPopUp> table{{"ClosedPopup", &RewardPopUp::ClosedPopup}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void RewardPopUp::remapRefs(eng::RefRemap& r) {
    r(textNumber);
    r(iconCoin);
    r(iconGem);
}
