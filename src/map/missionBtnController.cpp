// The missions button and the popup's close.
#include "map/missionBtnController.h"

#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/PopupScale.h"

// Shows the missions popup directly and closes it through PopupScale; both methods can also be
// reached by name through call.
void missionBtnController::missonClick() {
    if (eng::GameObject* popup = misson.get()) popup->setActive(true);
}

void missionBtnController::ClosePopup() { PopupScale::close(misson.get()); }

// Names missing from the table are handed to Behaviour, and the result is false only if neither
// knows the method.
bool missionBtnController::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<missionBtnController> table{{"missonClick", &missionBtnController::missonClick},
                                                              {"ClosePopup", &missionBtnController::ClosePopup}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// Passes the popup reference to the remapper, which can then replace it in place.
void missionBtnController::remapRefs(eng::RefRemap& r) { r(misson); }
