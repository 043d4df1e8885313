// The free coins-or-gem popup's video request and reward.
#include "map/FreeCoinGem.h"

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/RewardPopUp.h"

void FreeCoinGem::onEnable() { instance = this; }

void FreeCoinGem::watchVideoButton() {
    if (GameConstan::watchAds) return;
    AdsC::showRewardFor("free100coins");
}

void FreeCoinGem::RewardCallBack() {
    RewardPopUp::isGemVideo = true;
    RewardPopUp::isCoin = coinChoose;
    RewardPopUp::numberReward = coinChoose ? 100 : 1;
    if (eng::GameObject* popup = reWardPopUp.get()) popup->setActive(true);
    GameConstan::watchAds = true;
    DisableButton(watchVideoCoinButton.get());
    DisableButton(watchVideoGemButon.get());
}

void FreeCoinGem::DisableButton(eng::Button* button) {
    if (!button) return;
    eng::GameObject* object = button->gameObject();
    for (std::size_t i = 0; i < object->childCount(); ++i)
        if (auto* image = object->child(i)->getComponent<eng::Image>()) image->color = eng::Color(0.5f, 0.5f, 0.5f, 1);
    if (eng::GameObject* check = object->find("Checkmark")) {
        check->setActive(true);
        if (auto* image = check->getComponent<eng::Image>()) image->color = eng::Color::white();
    }
    button->interactable = false;
}

bool FreeCoinGem::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<FreeCoinGem> table{{"watchVideoButton", &FreeCoinGem::watchVideoButton},
                                                     {"RewardCallBack", &FreeCoinGem::RewardCallBack}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void FreeCoinGem::remapRefs(eng::RefRemap& r) {
    r(reWardPopUp);
    r(watchVideoCoinButton);
    r(watchVideoGemButon);
}
