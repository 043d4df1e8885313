// Following the restaurant-1 tutorial's pointers.
#include "support/Restaurant1TutorialBot.h"

#include "hud/TutorialController.h"

namespace test {

namespace {

// The first shown pointer hand in the subtree: its object sits on the element it points at.
eng::GameObject* shownHand(eng::GameObject* o) {
    // A hidden node ends the search for its whole subtree, since nothing below an inactive object
    // can be active in the hierarchy.
    if (!o->activeInHierarchy()) return nullptr;
    if (o->name() == "hand") {
        eng::GameObject* picture = o->find("Image");
        // A hand with a missing or hidden picture yields nullptr, so the caller's loop moves on to
        // the next sibling.
        return picture && picture->activeInHierarchy() ? o : nullptr;
    }
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (eng::GameObject* h = shownHand(o->child(i))) return h;
    return nullptr;
}

}  // namespace

bool Restaurant1TutorialBot::holds() {
    TutorialController* t = TutorialController::running();
    return t && t->gameObject()->activeInHierarchy();
}

eng::GameObject* Restaurant1TutorialBot::pointed() {
    if (!holds()) return nullptr;
    for (const auto& ref : TutorialController::instance->Tutorial) {
        eng::GameObject* panel = ref.get();
        if (!panel || !panel->activeInHierarchy()) continue;
        // A shown handB5 or btnOk wins over the generic hand search, in that order.
        for (const char* control : {"handB5", "btnOk"})
            if (eng::GameObject* o = panel->find(control); o && o->activeInHierarchy()) return o;
        // The first shown panel decides the result: if it has no hand, later panels are not tried
        // and the bot waits.
        return shownHand(panel);
    }
    return nullptr;
}

bool Restaurant1TutorialBot::decide() {
    if (!holds()) return Restaurant1Bot::decide();
    // With no target this returns false without falling back to ordinary play.
    eng::GameObject* target = pointed();
    return target && tap(target);
}

}  // namespace test
