// Tutorial rings against the hit under their centres.
#include "support/TutorialRings.h"

#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/UiLayout.h"

namespace test {

namespace {

// Walks the active objects under an overlay for those named "Circle", then asks the UI layout what
// a tap at each ring's screen centre reaches. A ring passes when the hit object or one of its
// ancestors has its own centre there; each other ring gives a line of text. An inactive object
// ends the descent, so rings on hidden panels are not judged.
void collectRings(eng::GameObject* o, std::vector<eng::GameObject*>& rings) {
    if (!o || !o->activeInHierarchy()) return;
    if (o->name() == "Circle") rings.push_back(o);
    for (std::size_t i = 0; i < o->childCount(); ++i) collectRings(o->child(i), rings);
}

}  // namespace

std::string ringsOffTheirTargets(eng::Engine& engine, eng::GameObject* overlay) {
    std::string out;
    std::vector<eng::GameObject*> rings;
    collectRings(overlay, rings);
    for (eng::GameObject* ring : rings) {
        const eng::Vec2 at = eng::UiLayout::screenCenter(ring->transform());
        eng::Graphic* hit = eng::UiLayout::topmostHit(engine, at, eng::Camera::mainView());
        bool centred = false;
        // Climbs from the hit, as the topmost graphic may be an off-centre child of the target.
        // With no hit the loop never runs and the ring is reported over "nothing".
        for (eng::GameObject* o = hit ? hit->gameObject() : nullptr; o && !centred; o = o->parent()) {
            const eng::Vec2 c = eng::UiLayout::screenCenter(o->transform());
            centred = std::fabs(c.x - at.x) < 2 && std::fabs(c.y - at.y) < 2;
        }
        if (!centred) {
            const eng::GameObject* panel = ring;
            while (panel->parent() && panel->parent() != overlay) panel = panel->parent();
            out += panel->name() + ": ring at " + std::to_string(at.x) + "," + std::to_string(at.y) + " over " +
                   (hit ? hit->gameObject()->name() : "nothing") + "\n";
        }
    }
    return out;
}

}  // namespace test
