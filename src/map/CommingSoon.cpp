// The coming-soon popup.
#include "map/CommingSoon.h"

#include "core/ModalPopup.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "platform/LinkOpener.h"

// Closes a popup that is destroyed rather than hidden: both buttons start a 0.2 second shrink, and
// the object goes when the tween completes. A ModalPopup on the object, if there is one, is told
// of the close before the tween starts.
void CommingSoon::shrinkAway() {
    eng::GameObject* popup = gameObject();
    if (auto* modal = popup->getComponent<ModalPopup>()) modal->beginClose();
    eng::Tween::scale(popup, {0, 0, 0}, 0.2f).setEase(eng::Ease::InBack).setRealTime().setOnComplete(this, [popup] {
        eng::Engine::get().destroy(popup);
    });
}

void CommingSoon::ClickOK_btn() {
    shrinkAway();
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    // The shrink has only been started, so the object and its URL_link still exist here. With an
    // empty link OK just closes.
    if (!URL_link.empty()) plat::LinkOpener::open(URL_link);
}

void CommingSoon::Click_closeBTN() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    shrinkAway();
}

bool CommingSoon::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<CommingSoon> table{{"ClickOK_btn", &CommingSoon::ClickOK_btn},
                                                     {"Click_closeBTN", &CommingSoon::Click_closeBTN}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
