// The gift popups' close.
#include "map/GiftPopup.h"

#include "engine/MethodTable.h"
#include "map/PopupScale.h"

// Asks close_ first, so a press that begin() turns down neither pays nor starts a second shrink;
// onEnable() calls close_.opened() at each opening.
void GiftPopup::ClosedPopup() {
    if (!close_.begin()) return;
    pay();
    PopupScale::close(gameObject());
}

bool GiftPopup::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<GiftPopup> table{{"ClosedPopup", &GiftPopup::ClosedPopup}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}
