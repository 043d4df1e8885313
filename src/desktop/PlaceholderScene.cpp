// The objects of the front end's placeholder scene.
#include "desktop/PlaceholderScene.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace desk {
namespace {

// Builds a fixed canvas of pictures, texts, a bar, a clock and a button for trying out the drawing
// code. Each element is a child object made by node(), to which image() or text() adds one
// component; these return the component so that build() can set colour or fill afterwards.
// Positions are local to the parent.
eng::GameObject* node(eng::GameObject* parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* o = parent->createChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    o->transform().size = size;
    return o;
}

eng::Image* image(eng::GameObject* parent, const char* name, const char* sprite, eng::Vec2 at, eng::Vec2 size) {
    auto* img = node(parent, name, at, size)->addComponent<eng::Image>();
    img->sprite.path = sprite;
    // The native size is set to the requested size, so it does not come from any picture file.
    img->sprite.nativeSize = size;
    return img;
}

eng::Text* text(eng::GameObject* parent, const char* name, const char* s, int fontSize, eng::Vec2 at,
                eng::Vec2 size) {
    auto* t = node(parent, name, at, size)->addComponent<eng::Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->alignment = eng::TextAlignment::MiddleCenter;
    return t;
}

}  // namespace

void PlaceholderScene::build(eng::Scene& scene) {
    eng::GameObject* canvas = scene.createRoot("Canvas");
    canvas->addComponent<eng::Canvas>();

    image(canvas, "Panel", "Panel/placeholder", {0, 0}, {1500, 860});
    text(canvas, "Title", "The game's start-up scene is not built yet", 56, {0, 330}, {1400, 90})->color = {0.1f, 0.1f, 0.15f, 1};

    // Art from content/art, then pictures that have none: emoji placeholders on their backing.
    image(canvas, "Art", "Desktop/sample", {-540, 80}, {220, 220});
    // The row's positions are 270 apart, leaving gaps of 50 between pictures 220 wide.
    image(canvas, "Burger", "Upgrade/Up1/burger3", {-270, 80}, {220, 220});
    image(canvas, "HotDog", "Upgrade/Up1/hd6", {0, 80}, {220, 220});
    image(canvas, "Heart", "Icon/heart", {270, 80}, {180, 180});
    eng::Image* clock = image(canvas, "Clock", "Icon/timer", {540, 80}, {220, 220});
    clock->fillMethod = eng::FillMethod::Radial360;
    clock->fillOrigin = 2;
    // 0.7 of a full turn is a sweep of 252 degrees.
    clock->setFillAmount(0.7f);

    image(canvas, "BarBack", "", {0, -160}, {1000, 70})->color = {0.15f, 0.15f, 0.2f, 1};
    // The fill has the same position and size as BarBack, so the two coincide; 0.65 shows 650 of
    // the 1000 units, and the label's "65%" is fixed text that must be changed along with it.
    eng::Image* bar = image(canvas, "BarFill", "barfull", {0, -160}, {1000, 70});
    bar->fillMethod = eng::FillMethod::Horizontal;
    bar->setFillAmount(0.65f);
    text(canvas, "BarText", "65%", 40, {0, -160}, {1000, 70});

    eng::GameObject* button = image(canvas, "Button", "BoostShop/buy-button-able", {0, -310}, {420, 110})->gameObject();
    // Parented to the button rather than the canvas, so {0, 0} with the button's own size lays the
    // label over it and it follows the button when moved.
    text(button, "Text", "Play", 52, {0, 0}, {420, 110})->color = {0.1f, 0.1f, 0.15f, 1};
}

}  // namespace desk
