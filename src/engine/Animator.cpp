// Animator parameters and the once-a-frame reading of its sprite table.
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

Animator::Params::const_iterator Animator::find(std::string_view name) const {
    return std::find_if(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
}

Animator::Params::iterator Animator::find(std::string_view name) {
    return std::find_if(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
}

// A later set replaces the type as well as the value, so a trigger name reused as a bool is no
// longer cleared after each reading.
void Animator::set(std::string_view name, ParamType type, double value) {
    auto it = find(name);
    if (it == params_.end())
        params_.emplace_back(std::string(name), Param{type, value});
    else
        it->second = {type, value};
}

// A condition on a parameter that was not set yet therefore tests 0: IsFalse and Equals 0 hold.
double Animator::value(std::string_view name) const {
    auto it = find(name);
    return it == params_.end() ? 0.0 : it->second.value;
}

void Animator::setTrigger(std::string_view name) {
    if (!shown()) return;
    set(name, ParamType::Trigger, 1);
}

// The object itself is read, not the component's own activation: a sibling's activation may set a trigger
// before this component has been told that the object is shown.
bool Animator::shown() const {
    const GameObject* o = gameObject();
    return enabled() && o && o->isLive() && o->activeInHierarchy();
}

void Animator::resetTrigger(std::string_view name) {
    auto it = find(name);
    if (it != params_.end() && it->second.type == ParamType::Trigger) it->second.value = 0;
}

bool Animator::isTriggerSet(std::string_view name) const {
    auto it = find(name);
    return it != params_.end() && it->second.type == ParamType::Trigger && it->second.value != 0;
}

// Values compare as doubles without tolerance: an int matches exactly, but 0.1f set as a float
// does not equal a 0.1 in the table.
bool Animator::holds(const Condition& c) const {
    const double v = value(c.parameter);
    switch (c.op) {
        case Condition::Op::IsTrue: return v != 0;
        case Condition::Op::IsFalse: return v == 0;
        case Condition::Op::Equals: return v == c.value;
        case Condition::Op::NotEquals: return v != c.value;
        case Condition::Op::Greater: return v > c.value;
        case Condition::Op::Less: return v < c.value;
        case Condition::Op::Trigger: return isTriggerSet(c.parameter);
    }
    return false;
}

// An empty condition list holds, so a rule without conditions ends the search in currentSprite()
// and hides the rules after it.
bool Animator::holdsAll(const Rule& r) const {
    return std::all_of(r.when.begin(), r.when.end(), [&](const Condition& c) { return holds(c); });
}

bool Animator::hasTrigger(const Rule& r) {
    return std::any_of(r.when.begin(), r.when.end(),
                       [](const Condition& c) { return c.op == Condition::Op::Trigger; });
}

void Animator::clearTriggers() {
    for (auto& [name, p] : params_)
        if (p.type == ParamType::Trigger) p.value = 0;
}

void Animator::awake() { params_.reserve(std::max<std::size_t>(params_.size(), 8)); }

void Animator::update() {
    // The old hold runs down before the rules are read, so a rule that fires now keeps its full
    // time: a hold of 0.5 is still 0.5 this frame and 0.48 after a next frame of 0.02 seconds.
    if (holdLeft_ > 0) holdLeft_ = std::max(0.0f, holdLeft_ - Engine::get().time().deltaTime);
    heldFrame_ = false;
    // The first match replaces a sprite still being held; other triggers pending in the same frame
    // are lost.
    for (const Rule& r : rules) {
        if (!hasTrigger(r) || !holdsAll(r)) continue;
        held_ = r.sprite;
        holdLeft_ = r.hold;
        heldFrame_ = true;  // shown at least until the next frame, whatever the hold
        break;
    }
    // Read or not, a trigger lasts one reading of the table.
    clearTriggers();
}

// Without this, a trigger or hold left from before the hiding could still show its sprite when the
// object comes back.
void Animator::onDisable() {
    clearTriggers();
    holdLeft_ = 0;
    heldFrame_ = false;
}

std::string Animator::currentSprite() const {
    if (!shown()) return {};
    // held_ keeps its old path after a hold ends, so it is read only behind these two checks.
    if (holdLeft_ > 0 || heldFrame_) return held_;
    for (const Rule& r : rules)
        if (!hasTrigger(r) && holdsAll(r)) return r.sprite;
    return defaultSprite;
}

}  // namespace eng
