// The modal popup: the shield that covers the screen behind it and the closing that its buttons ignore.
#include "core/ModalPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Tween.h"

namespace {

// The nearest canvas above the object, or its topmost ancestor.
eng::GameObject* canvasOf(eng::GameObject* o) {
    eng::GameObject* top = o;
    for (eng::GameObject* p = o; p; p = p->parent()) {
        top = p;
        if (p->getComponent<eng::Canvas>()) return p;
    }
    return top;
}

// 1/s, with a scale near zero (a popup growing from nothing) held at a small one.
float undo(float s) {
    constexpr float kSmallest = 1e-3f;
    return 1.0f / std::copysign(std::max(std::fabs(s), kSmallest), s);
}

}  // namespace

void ModalPopup::beginClose() {
    closing_ = true;
    group().interactable = false;
}

void ModalPopup::shrinkAndHide(eng::GameObject* popup, float seconds) {
    if (!popup) return;
    ModalPopup* modal = popup->getComponent<ModalPopup>();
    if (!modal) modal = popup->addComponent<ModalPopup>();
    modal->beginClose();
    eng::Ref<eng::GameObject> self(popup);
    eng::Tween::scale(popup, {0, 0, 0}, seconds).setEase(eng::Ease::InBack).setRealTime().setOnComplete([self] {
        if (eng::GameObject* o = self.get()) o->setActive(false);
    });
}

eng::CanvasGroup& ModalPopup::group() {
    eng::CanvasGroup* g = gameObject()->getComponent<eng::CanvasGroup>();
    return g ? *g : *gameObject()->addComponent<eng::CanvasGroup>();
}

void ModalPopup::onEnable() {
    closing_ = false;
    group().interactable = true;
    cover();
}

void ModalPopup::update() { cover(); }

void ModalPopup::cover() {
    eng::GameObject* s = shield.get();
    if (!s) return;
    eng::Transform& popup = gameObject()->transform();
    eng::Transform& canvas = canvasOf(gameObject())->transform();
    eng::Vec3 outer = canvas.lossyScale(), own = popup.lossyScale();
    eng::Vec2 screen = canvas.rectSize();
    // The screen's size, at a scale that turns the popup's own into the canvas's.
    s->transform().size = {screen.x, screen.y};
    s->transform().localScale = {outer.x * undo(own.x), outer.y * undo(own.y), 1};
    s->transform().localEulerAngles = {};
    s->transform().setPosition(canvas.position());
}
