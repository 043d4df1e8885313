// Lifting a tutorial's pointed element over its panel and putting the pointer on it.
#include "scenes/TutorialLift.h"

#include "engine/Engine.h"
#include "platform/Log.h"

namespace scenes {

namespace {

eng::Canvas* liftCanvas(eng::GameObject* o, bool create) {
    for (const auto& c : o->components())
        if (auto* canvas = dynamic_cast<eng::Canvas*>(c.get());
            canvas && canvas->overrideSorting && canvas->sortingOrder == TutorialLift::kOrder)
            return canvas;
    if (!create) return nullptr;
    auto* canvas = o->addComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = TutorialLift::kOrder;
    return canvas;
}

}  // namespace

void TutorialLift::onEnable() {
    eng::GameObject* o = eng::Engine::get().find(path);
    if (!o) {
        plat::Log::info("tutorial: nothing shown at " + path);
        return;
    }
    target_ = o;
    liftCanvas(o, true)->setEnabled(true);
    if (eng::GameObject* p = pointer.get()) {
        const eng::Vec3 at = o->transform().position();
        p->transform().setPosition(at);
        p->transform().localPosition += eng::Vec3{pointerOffset.x, pointerOffset.y, 0};
    }
}

void TutorialLift::onDisable() {
    eng::GameObject* o = target_.get();
    target_ = nullptr;
    if (!o) return;
    // Another shown panel may lift the same element (panels swap by showing the next one first).
    for (TutorialLift* other : eng::Engine::get().findObjectsOfType<TutorialLift>())
        if (other != this && other->target() == o) return;
    if (eng::Canvas* canvas = liftCanvas(o, false)) canvas->setEnabled(false);
}

}  // namespace scenes
