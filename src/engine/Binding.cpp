// Invoking a scene-data binding by method name.
#include "engine/Binding.h"

#include "engine/ComponentScope.h"
#include "engine/GameObject.h"
#include "platform/Log.h"

namespace eng {

// Runs the named method with its target as the current component, so that what the call starts can
// belong to it.
bool Binding::invoke(const Arg& value) const {
    Component* c = target.get();
    if (!c) return false;
    // A fixed argument wins over the event's value.
    const Arg& a = std::holds_alternative<std::monostate>(arg) ? value : arg;
    ComponentScope scope(c);
    if (c->call(method, a)) return true;
    plat::Log::warningf("Bound call '{}' is not an operation of a component on '{}'", method,
                        c->gameObject() ? c->gameObject()->name() : "");
    return false;
}

}  // namespace eng
