// The "Friends" row: children "Image/rank", "coin", "name" and "ava/avaImage", as the list fills them.
#include "scenes/FriendsTemplate.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace scenes {

namespace {

// Leaves the text itself unset and returns the component, so a caller can override the left
// alignment given here, as the rank does.
eng::Text* label(eng::GameObject* parent, const char* name, eng::Vec3 at, eng::Vec2 size) {
    eng::GameObject* o = parent->createChild(name);
    o->transform().localPosition = at;
    o->transform().size = size;
    auto* text = o->addComponent<eng::Text>();
    text->fontSize = 40;
    text->alignment = eng::TextAlignment::MiddleLeft;
    return text;
}

}  // namespace

// Positions are offsets from the row's centre, so its 900 width runs from -450 to 450. The
// children must share that span without overlapping.
static std::unique_ptr<eng::GameObject> makeFriendsTemplate() {
    auto row = eng::GameObject::make("Friends");
    row->transform().size = {900, 140};
    row->addComponent<eng::Image>();

    eng::GameObject* badge = row->createChild("Image");
    badge->transform().localPosition = {-380, 0, 0};
    badge->transform().size = {100, 100};
    badge->addComponent<eng::Image>();
    // Parented to the badge, not the row, so it moves with the badge and its path stays
    // "Image/rank".
    label(badge, "rank", {0, 0, 0}, {100, 100})->alignment = eng::TextAlignment::MiddleCenter;

    eng::GameObject* ava = row->createChild("ava");
    ava->transform().localPosition = {-230, 0, 0};
    ava->transform().size = {128, 128};
    eng::GameObject* picture = ava->createChild("avaImage");
    picture->transform().size = {128, 128};
    picture->addComponent<eng::Image>();

    // Spans x -130 to 170, between the picture's right edge at -166 and the coin text's left edge
    // at 210.
    label(row.get(), "name", {20, 0, 0}, {300, 100});
    label(row.get(), "coin", {320, 0, 0}, {220, 100});
    return row;
}

// Hands over the function itself, so no row is built at this point.
void registerFriendsTemplate(eng::Resources& resources) { resources.registerTemplate("Friends", makeFriendsTemplate); }

}  // namespace scenes
