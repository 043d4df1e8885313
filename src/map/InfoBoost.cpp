// The description popup's opening and close.
#include "map/InfoBoost.h"

#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"

// Grows the description popup to full scale when it is enabled and shrinks it to zero on close.
// The object is deactivated only once the shrink completes, so the next activation grows it from
// zero again.
void InfoBoost::onEnable() {
    eng::Tween::scale(gameObject(), eng::Vec3::one(), 0.2f).setEase(eng::Ease::OutBack);
}

void InfoBoost::ClosedInfo() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    if (auto* modal = gameObject()->getComponent<ModalPopup>()) modal->beginClose();
    // The callback captures a Ref and tests it, since the popup may be gone when the 0.2 s shrink
    // ends.
    const eng::Ref<eng::GameObject> popup = gameObject();
    eng::Tween::scale(popup.get(), {0, 0, 0}, 0.2f).setEase(eng::Ease::InBack).setOnComplete([popup] {
        if (popup) popup->setActive(false);
    });
}

bool InfoBoost::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<InfoBoost> table{{"ClosedInfo", &InfoBoost::ClosedInfo}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void InfoBoost::remapRefs(eng::RefRemap& r) {
    r(title);
    r(textContent);
    r(icon);
}
