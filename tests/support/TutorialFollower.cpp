// Reading a tutorial step panel as a player does: its pointer, what it lets through, its pan and its plate.
#include "support/TutorialFollower.h"

#include <algorithm>
#include <string_view>

#include "dishes/ServingHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/PlayerController.h"
#include "scenes/TutorialLift.h"

namespace test {

namespace {

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }

const eng::GameObject* shownPanel(const eng::GameObject& overlay) {
    // activeSelf is enough here because next() has already checked that the overlay itself is
    // active in the hierarchy.
    for (std::size_t i = 0; i < overlay.childCount(); ++i)
        if (const eng::GameObject* child = overlay.child(i);
            child->activeSelf() && std::string_view(child->name()).starts_with("Tutorial"))
            return child;
    return nullptr;
}

// True as soon as one object tagged Player with a PlayerController has the code among its order
// entries.
bool someoneWaitsFor(int code) {
    for (eng::GameObject* o : eng::Engine::get().findAllWithTag("Player"))
        if (const auto* c = o->getComponent<PlayerController>())
            if (std::find(c->idFood.begin(), c->idFood.end(), code) != c->idFood.end()) return true;
    return false;
}

}  // namespace

// Lifted elements are read first, and a pointed one settles the gesture. The panel's own plate and
// pan are looked at just when no lift carries a pointer.
TutorialGesture TutorialFollower::next(const eng::GameObject& overlay) {
    const eng::GameObject* panel = shown(&overlay) ? shownPanel(overlay) : nullptr;
    if (!panel) return {};
    const eng::GameObject* pointed = nullptr;
    const eng::GameObject* other = nullptr;
    // Each lift's target goes to one of two slots: pointed when the lift has a pointer, other when
    // it has none. A later lift of the same sort replaces an earlier one.
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        const auto* lift = panel->child(i)->getComponent<scenes::TutorialLift>();
        const eng::GameObject* target = lift ? lift->target() : nullptr;
        // The pause button is skipped so that it can't be mistaken for the end of a drag.
        if (!target || target->name() == "btnPause") continue;
        (lift->pointer ? pointed : other) = target;
    }
    // With other still null this is a tap; with both set it is a drag from pointed to other.
    if (pointed) return {pointed, other};
    // Children are tried in order, so whichever of plate or pan comes first and meets its
    // condition is returned. A plate holding 0 is passed over.
    for (std::size_t i = 0; i < panel->childCount(); ++i) {
        const eng::GameObject* child = panel->child(i);
        // The panel's serving plate, once someone waits for what it holds.
        if (const auto* serving = child->getComponent<ServingHandler>())
            if (serving->idFood != 0 && someoneWaitsFor(serving->idFood)) return {child, nullptr};
        // The panel's pan, once its hand shows.
        if (std::string_view(child->name()).ends_with("(Clone)") && shown(panel->find("hand/Image")))
            return {child, nullptr};
    }
    return {};
}

}  // namespace test
