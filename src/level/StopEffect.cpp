// Hiding an effect 1.1 s after every activation; earlier hides are never cancelled.
#include "level/StopEffect.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"

void StopEffect::onEnable() { invoke("HideEffect", 1.1f); }

void StopEffect::HideEffect() { gameObject()->setActive(false); }

bool StopEffect::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<StopEffect> table{{"HideEffect", &StopEffect::HideEffect}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}
