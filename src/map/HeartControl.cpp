// The flying heart of the map.
#include "map/HeartControl.h"

#include "core/GameConstan.h"
#include "engine/Tween.h"
#include "map/MapTutorialSteps.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

void HeartControl::start() {
    if (!isHeartAnimation) return;
    eng::GameObject* heart = heartAnimation.get();
    if (!heart) return;
    heart->setActive(true);
    // Children 3 to 7 are the five life icons; at a full count the heart starts where the scene has it.
    if (eng::GameObject* icon = gameObject()->child(static_cast<std::size_t>(GameConstan::GetHeart() + 3)))
        heart->transform().localPosition = icon->transform().localPosition;
    isHeartAnimation = false;
    startSequence(fly());
    if (!plat::SettingsStore::current().hasKey("TutorialSubHeart")) startSequence(showLostLifeStep());
}

eng::Sequence HeartControl::showLostLifeStep() {
    co_await eng::nextFrame();
    // A first visit's lesson on the level buttons goes first; the lost life is shown on a later visit.
    if (MapTutorialSteps::isTutorialMap) co_return;
    if (MapTutorialSteps* tutorial = MapTutorialSteps::plugged.get()) tutorial->SetStep(8);
    plat::Log::info("tutorial map");
}

eng::Sequence HeartControl::fly() {
    co_await eng::waitSeconds(1);
    eng::GameObject* heart = heartAnimation.get();
    if (!heart) co_return;
    eng::Tween::moveLocalY(heart, -150, 0.6f);
    eng::Ref<eng::GameObject> target(heart);
    eng::Tween::scale(heart, {2, 2, 2}, 0.4f).setOnComplete(this, [target] {
        if (eng::GameObject* o = target.get()) eng::Tween::scale(o, {0, 0, 0}, 0.4f);
    });
}
