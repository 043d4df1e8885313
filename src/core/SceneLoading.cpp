// The scene change behind the loading overlay.
#include "core/SceneLoading.h"

#include <algorithm>

#include "core/LoadingAnimation.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace {

// The overlay sorts over every canvas of the tree it is put in, hidden popups included, so that nothing of the
// scene it leaves takes a tap during the wait.
void sortOverScene(eng::GameObject& overlay) {
    eng::GameObject* parent = overlay.parent();
    if (!parent || !parent->getComponentInParent<eng::Canvas>()) return;  // nothing to sort within
    int highest = 0;
    for (const eng::Canvas* c : parent->root()->getComponentsInChildren<eng::Canvas>(true))
        highest = std::max(highest, c->sortingOrder);
    auto* own = overlay.getComponent<eng::Canvas>();
    if (!own) own = overlay.addComponent<eng::Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = highest + 1;
}

}  // namespace

void SceneLoading::loadingDay(eng::Component& caller, eng::GameObject* parent, int timeAnimation, int nextScene,
                              TimeLoad timeLoad) {
    caller.startSequence(LoadNewScene(timeAnimation, nextScene));

    eng::GameObject* overlay = eng::Engine::get().resources().instantiate("Loading", parent);
    if (!overlay) return;
    overlay->transform().localPosition = {0, 0, 0};
    overlay->transform().localScale = eng::Vec3::one();
    sortOverScene(*overlay);

    eng::GameObject* logo = overlay->find("Animlogo");
    LoadingAnimation* anim = logo ? logo->getComponent<LoadingAnimation>() : nullptr;
    if (!anim) return;
    if (timeLoad == TimeLoad::Set5) anim->timeLoad = 5;
    anim->Animation();
}

eng::Sequence SceneLoading::LoadNewScene(int time, int idScene) {
    co_await eng::waitSeconds(time);
    auto load = eng::Engine::get().scenes().loadAsync(idScene);
    // The load handle is a local of the suspended sequence, so the reference the lambda captures
    // stays valid while it is polled.
    co_await eng::waitUntil([&load] { return load->isDone(); });
}
