// The boost shop panel's opening and close.
#include "map/BoostShopControler.h"

#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"

// Each time the panel is enabled it clicks, scales up and writes a fixed "5" into the life row.
// closeBoostShop(), also callable by name, plays the closing sound and hands the panel to the
// shared shrink-and-hide.
void BoostShopControler::onEnable() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    // No start value is given, so the panel grows from the scale it has when enabled.
    eng::Tween::scale(gameObject(), eng::Vec3::one(), 0.2f).setEase(eng::Ease::OutBack).setRealTime();
    if (eng::Text* count = numberHeart.get()) count->setText("5");
}

void BoostShopControler::closeBoostShop() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    ModalPopup::shrinkAndHide(gameObject(), 0.2f);
}

bool BoostShopControler::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BoostShopControler> table{{"closeBoostShop", &BoostShopControler::closeBoostShop}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void BoostShopControler::remapRefs(eng::RefRemap& r) { r(numberHeart); }
