// The map popups' scale tweens.
#include "map/PopupScale.h"

#include "core/ModalPopup.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace PopupScale {

void open(eng::GameObject* popup) {
    if (!popup) return;
    eng::Tween::scale(popup, eng::Vec3::one(), 0.2f).setEase(eng::Ease::OutBack).setRealTime();
}

void close(eng::GameObject* popup) {
    if (!popup) return;
    // A modal popup's buttons do nothing while it closes.
    if (auto* modal = popup->getComponent<ModalPopup>()) modal->beginClose();
    eng::Ref<eng::GameObject> target(popup);
    eng::Tween::scale(popup, {0, 0, 0}, 0.2f).setEase(eng::Ease::InBack).setRealTime().setOnComplete([target] {
        if (eng::GameObject* o = target.get()) o->setActive(false);
    });
}

}  // namespace PopupScale
