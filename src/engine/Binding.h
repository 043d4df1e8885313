// A call bound in scene data: a component and one of its public operations by name, with an optional fixed argument.
#pragma once

#include <string>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {

struct Binding {
    Ref<Component> target;
    std::string method;
    Arg arg;  // a fixed argument; when empty, the event's own value (a slider's value) is passed

    // Calls the operation whether or not the target is shown, as scene data does; a gone target is skipped.
    // False when nothing ran.
    bool invoke(const Arg& value = {}) const;
};

}  // namespace eng
