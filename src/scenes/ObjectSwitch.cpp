// Showing and hiding objects from a button.
#include "scenes/ObjectSwitch.h"

#include "engine/MethodTable.h"

namespace scenes {

// Switches two lists of objects in one call, found by method name. Hiding runs first, so an object
// in both lists ends up shown; null references are skipped.
void ObjectSwitch::Switch() {
    for (auto& o : hide)
        if (o) o->setActive(false);
    for (auto& o : show)
        if (o) o->setActive(true);
}

bool ObjectSwitch::call(std::string_view method, const eng::Arg& arg) {
    // Names missing from the table fall through to Behaviour.
    static const eng::MethodTable<ObjectSwitch> table{{"Switch", &ObjectSwitch::Switch}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

}  // namespace scenes
