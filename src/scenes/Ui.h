// Small builders for UI objects on the 1920x1080 canvas: rectangles, pictures, captions and buttons.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

class ModalPopup;

namespace eng {
class Button;
class Component;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace eng

namespace scenes::ui {

inline constexpr eng::Color kInk{0.12f, 0.10f, 0.16f, 1};
inline constexpr eng::Color kPaper{1, 1, 1, 1};

// A screen canvas as the scene's root, named "Canvas" unless told otherwise.
eng::GameObject* canvas(eng::Scene& scene, std::string name = "Canvas");
// A rectangle of the given size whose centre sits at `at` in its parent's units.
eng::GameObject* node(eng::GameObject* parent, std::string name, eng::Vec2 at, eng::Vec2 size);
eng::Image* image(eng::GameObject* parent, std::string name, std::string sprite, eng::Vec2 at, eng::Vec2 size,
                  eng::Color color = kPaper);
eng::Text* text(eng::GameObject* parent, std::string name, std::string caption, int fontSize, eng::Vec2 at,
                eng::Vec2 size, eng::Color color = kInk);
// A picture that takes clicks, with its caption in the child "Text"; `onClick` bound to target.method.
eng::Button* button(eng::GameObject* parent, std::string name, std::string sprite, std::string caption, eng::Vec2 at,
                    eng::Vec2 size, eng::Component* target = nullptr, std::string method = {});
// The caption of a button made above.
eng::Text* captionOf(eng::Button* button);
// Makes a popup modal (see ModalPopup): a clear shield over the whole screen as its first child, so that what
// lies behind takes no clicks while it is shown, and controls that ignore clicks once its closing starts. Call it
// when the popup's tree is built; popupsOverControls draws the popups after what they cover.
ModalPopup* modal(eng::GameObject* popup);

// Puts every control built after a modal popup under the popups, wherever the tree was built in another order:
// below `root` (itself included), the children that draw something and come after the first modal child move,
// in their order, to just before it (or before `from`, a backdrop of the popups, when given). Objects that draw
// nothing (controllers, tutorial holders filled later) keep their place. Call it once the scene's popups and
// controls are built and before the tutorials that must stay over the popups.
void popupsOverControls(eng::GameObject* root, eng::GameObject* from = nullptr);

// The object, hidden (its activation runs when it is first shown).
eng::GameObject* hidden(eng::GameObject* object);
// The image with the loaded art of `sprite` (a placeholder that names the path when the art is missing).
eng::Image* drawn(eng::Image* image, std::string_view sprite);

}  // namespace scenes::ui
