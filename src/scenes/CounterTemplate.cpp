// The coin piles, the tutorial hand and the cupcake button of a gameplay scene.
#include "scenes/CounterTemplate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "level/CoinsEffect.h"
#include "level/CupCake.h"
#include "scenes/FlightTemplate.h"

namespace scenes {

// Fits an existing object with the coin pile behaviour and builds the cupcake button as a new
// child of a given parent. A null pile is skipped, and a pile that already has an image keeps it.
// CoinsEffect is added on every call, so fit each pile once. The coin flight is passed on as a
// function, so no coin is built here.
void fitCoinPile(eng::GameObject* pile, int slot, eng::GameObject* topbar) {
    if (!pile) return;
    if (!pile->getComponent<eng::Image>())
        pile->addComponent<eng::Image>()->sprite = eng::Engine::get().resources().sprite("Order/coins");
    auto* coins = pile->addComponent<CoinsEffect>();
    coins->id = slot;
    coins->StarEffect = makeCoinFlightTemplate;
    coins->Topbar = topbar;
}

eng::GameObject* addCupCakeButton(eng::GameObject* parent, eng::Vec3 at) {
    eng::GameObject* button = parent->createChild("CupCake");
    button->transform().localPosition = at;
    button->transform().size = {120, 120};
    button->addComponent<eng::Image>()->sprite = eng::Engine::get().resources().sprite("Order/cupcake_button");
    // The count of cupcakes left, on a dark badge in the button's corner.
    eng::GameObject* back = button->createChild("CountBack");
    // The button's corner lies at (60, -60), so this 56 by 44 badge juts out 8 to the right and 2
    // below.
    back->transform().localPosition = {40, -40, 0};
    back->transform().size = {56, 44};
    auto* badge = back->addComponent<eng::Image>();
    badge->color = {0.2f, 0.18f, 0.25f, 0.9f};
    // Neither badge nor number takes raycasts, leaving taps to the button's own image.
    badge->raycastTarget = false;
    eng::GameObject* count = button->createChild("textNumber");
    count->transform().localPosition = {40, -40, 0};
    count->transform().size = {56, 44};
    auto* text = count->addComponent<eng::Text>();
    text->fontSize = 30;
    text->alignment = eng::TextAlignment::MiddleCenter;
    text->raycastTarget = false;
    button->addComponent<CupCake>()->textNumber = text;
    return button;
}

}  // namespace scenes
