// Showing a switch's state.
#include "scenes/SwitchLook.h"

namespace scenes {

void SwitchLook::show() {
    if (!isOn) return;
    const bool on = isOn();
    if (eng::Text* t = caption.get()) t->setText(on ? onText : offText);
    if (eng::Image* i = face.get()) i->color = on ? onColor : offColor;
}

}  // namespace scenes
