// The scene change behind the loading overlay.
#include "core/SceneLoading.h"

#include "core/LoadingAnimation.h"
#include "engine/Engine.h"

// Changes the scene while an overlay covers the wait. loadingDay starts LoadNewScene on the caller
// first and only then builds the overlay, so its early returns skip the animation but not the
// load.
void SceneLoading::loadingDay(eng::Component& caller, eng::GameObject* parent, int timeAnimation, int nextScene,
                              TimeLoad timeLoad) {
    caller.startSequence(LoadNewScene(timeAnimation, nextScene));

    eng::GameObject* overlay = eng::Engine::get().resources().instantiate("Loading", parent);
    if (!overlay) return;
    overlay->transform().localPosition = {0, 0, 0};
    overlay->transform().localScale = eng::Vec3::one();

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
