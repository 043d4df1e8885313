// Small null-safe steps on the objects a HUD component holds: show, hide, swap a sprite, write a text.
#pragma once

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace hud {

inline eng::GameObject* objectOf(eng::GameObject* o) { return o; }
inline eng::GameObject* objectOf(eng::Component* c) { return c ? c->gameObject() : nullptr; }

template <class T>
void setShown(const eng::Ref<T>& ref, bool shown) {
    if (eng::GameObject* o = objectOf(ref.get())) o->setActive(shown);
}
template <class T>
void show(const eng::Ref<T>& ref) { setShown(ref, true); }
template <class T>
void hide(const eng::Ref<T>& ref) { setShown(ref, false); }

// An empty path leaves the sprite the scene gave.
inline void setSprite(const eng::Ref<eng::Image>& image, std::string_view path) {
    if (image && !path.empty()) image->sprite = eng::Engine::get().resources().sprite(path);
}

inline void setText(const eng::Ref<eng::Text>& text, std::string value) {
    if (text) text->setText(std::move(value));
}
inline void setText(const eng::Ref<eng::Text>& text, int value) {
    if (text) text->setText(value);
}

}  // namespace hud
