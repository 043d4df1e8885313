// The popup that closes when pressed.
#include "map/ClosePopup.h"

#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "map/PopupScale.h"

// Pairs PopupScale::open on enabling with PopupScale::close on dismissal; a press reaches
// closePopup() directly and a named call reaches it through the method table, so both play the
// closing sound.
void ClosePopup::onEnable() { PopupScale::open(gameObject()); }

void ClosePopup::onPointerDown(const eng::PointerEvent&) { closePopup(); }

void ClosePopup::closePopup() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    PopupScale::close(gameObject());
}

bool ClosePopup::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<ClosePopup> table{{"closePopup", &ClosePopup::closePopup}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
