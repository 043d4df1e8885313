// UI object builders for the scenes.
#include "scenes/Ui.h"

#include <vector>

#include "core/ModalPopup.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace scenes::ui {

eng::GameObject* canvas(eng::Scene& scene, std::string name) {
    eng::GameObject* root = scene.createRoot(std::move(name));
    root->addComponent<eng::Canvas>();
    root->transform().size = eng::Screen::size();
    return root;
}

// Parent must not be null. The image, text and button builders all place their objects through
// this one.
eng::GameObject* node(eng::GameObject* parent, std::string name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* o = parent->createChild(std::move(name));
    o->transform().localPosition = {at.x, at.y, 0};
    o->transform().size = size;
    return o;
}

eng::Image* image(eng::GameObject* parent, std::string name, std::string sprite, eng::Vec2 at, eng::Vec2 size,
                  eng::Color color) {
    auto* img = node(parent, std::move(name), at, size)->addComponent<eng::Image>();
    // Only the path is recorded here, with the requested size standing as the native size; `drawn`
    // later replaces the whole sprite, both fields included.
    img->sprite.path = std::move(sprite);
    img->sprite.nativeSize = size;
    img->color = color;
    return img;
}

eng::Text* text(eng::GameObject* parent, std::string name, std::string caption, int fontSize, eng::Vec2 at,
                eng::Vec2 size, eng::Color color) {
    auto* t = node(parent, std::move(name), at, size)->addComponent<eng::Text>();
    t->text = std::move(caption);
    t->fontSize = fontSize;
    t->alignment = eng::TextAlignment::MiddleCenter;
    t->color = color;
    // Captions take no raycasts, so a click on a button's caption reaches the picture under it.
    t->raycastTarget = false;
    return t;
}

eng::Button* button(eng::GameObject* parent, std::string name, std::string sprite, std::string caption, eng::Vec2 at,
                    eng::Vec2 size, eng::Component* target, std::string method) {
    eng::GameObject* o = image(parent, std::move(name), std::move(sprite), at, size)->gameObject();
    auto* b = o->addComponent<eng::Button>();
    // With no target the button starts unbound, and the caller can bind `onClick` itself.
    if (target) b->onClick.bind(target, std::move(method));
    if (!caption.empty()) {
        // The caption scales with the button's height up to a cap: 110 high gives 46, while 160
        // would give 67 and is held at 56.
        int fontSize = static_cast<int>(std::min(size.y * 0.42f, 56.0f));
        text(o, "Text", std::move(caption), fontSize, {0, 0}, size);
    }
    return b;
}

eng::Text* captionOf(eng::Button* button) {
    // A button built with an empty caption has no "Text" child, so the result is null for it as
    // well as for a null button.
    eng::GameObject* t = button ? button->gameObject()->find("Text") : nullptr;
    return t ? t->getComponent<eng::Text>() : nullptr;
}

eng::GameObject* hidden(eng::GameObject* object) {
    object->setActive(false);
    return object;
}

eng::Image* drawn(eng::Image* image, std::string_view sprite) {
    image->sprite = eng::Engine::get().resources().sprite(sprite);
    return image;
}

// Calling it again is harmless: an existing guard and its shield are kept.
ModalPopup* modal(eng::GameObject* popup) {
    auto* guard = popup->getComponent<ModalPopup>();
    if (!guard) guard = popup->addComponent<ModalPopup>();
    if (!guard->shield) {
        eng::GameObject* shield = popup->createChild("Shield");
        // First place puts the shield beneath the popup's own buttons, which stay clickable. It
        // also moves every earlier child up one index.
        shield->setAsFirstSibling();
        shield->addComponent<eng::Image>()->color = {0, 0, 0, 0};
        guard->shield = shield;
    }
    return guard;
}

namespace {

// Looks through the whole subtree without checking whether objects are active, so hidden controls
// count too.
bool draws(const eng::GameObject* o) {
    if (o->getComponent<eng::Graphic>()) return true;
    for (std::size_t i = 0; i < o->childCount(); ++i)
        if (draws(o->child(i))) return true;
    return false;
}

}  // namespace

void popupsOverControls(eng::GameObject* root, eng::GameObject* from) {
    // Deeper levels are sorted first; each call reorders only its own root's children.
    for (std::size_t i = 0; i < root->childCount(); ++i) popupsOverControls(root->child(i), from);
    std::size_t first = root->childCount();
    for (std::size_t i = 0; i < root->childCount() && first == root->childCount(); ++i)
        if (root->child(i)->getComponent<ModalPopup>()) first = i;
    if (first == root->childCount()) return;
    // A backdrop counts only if it is a direct child standing before the first modal; controls
    // between the two then move as well.
    if (from && from->parent() == root && static_cast<std::size_t>(from->siblingIndex()) < first)
        first = static_cast<std::size_t>(from->siblingIndex());
    std::vector<eng::GameObject*> controls;
    for (std::size_t i = first + 1; i < root->childCount(); ++i) {
        eng::GameObject* c = root->child(i);
        if (!c->getComponent<ModalPopup>() && draws(c)) controls.push_back(c);
    }
    // Each control takes the next slot, pushing the popup back: A, Popup, B, C becomes A, B,
    // Popup, C, then A, B, C, Popup.
    for (eng::GameObject* c : controls) c->setSiblingIndex(static_cast<int>(first++));
}

}  // namespace scenes::ui
