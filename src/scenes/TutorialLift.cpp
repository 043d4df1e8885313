// Lifting a tutorial's pointed element over its panel and putting the pointer on it.
#include "scenes/TutorialLift.h"
#include "scenes/TutorialHand.h"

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
    if (!lift()) plat::Log::info("tutorial: nothing shown yet at " + path);
}

void TutorialLift::update() {
    if (!target_) lift();
}

bool TutorialLift::lift() {
    eng::GameObject* o = eng::Engine::get().find(path);
    if (!o) return false;
    target_ = o;
    liftCanvas(o, true)->setEnabled(true);
    if (eng::GameObject* p = pointer.get()) {
        p->transform().setPosition(o->transform().position());
        if (eng::GameObject* ring = p->find("Image/Circle")) ring->transform().size = o->transform().size + kRingMargin;
        pointFromAbove(p, o->transform().size.y / 2);
    }
    return true;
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
