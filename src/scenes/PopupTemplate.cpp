// The emoji, the rising coin label and the combo popup.
#include "scenes/PopupTemplate.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "level/BonusController.h"
#include "level/ComboController.h"
#include "level/ExpressionsController.h"
#include "level/SelfDestroy.h"

namespace scenes {

namespace {
// Builds the small effect objects a level shows and registers their builders by name. Each builder
// makes a root, hangs pictures and labels on it, and hands a controller on the root raw pointers
// to those parts. The parts belong to the same tree as the controller, and the caller receives
// ownership of the root. Labels get only size and alignment here, not their text.
eng::Text* addText(eng::GameObject* o, int size) {
    auto* t = o->addComponent<eng::Text>();
    t->fontSize = size;
    t->alignment = eng::TextAlignment::MiddleCenter;
    return t;
}
}  // namespace

std::unique_ptr<eng::GameObject> makeExpressionsTemplate() {
    auto& resources = eng::Engine::get().resources();
    auto root = eng::GameObject::make("Expressions");
    root->transform().size = {160, 160};
    auto* emoji = root->createChild("Emoji");
    emoji->transform().size = {140, 140};
    auto* image = emoji->addComponent<eng::Image>();
    auto* coins = root->createChild("NumberCoin");
    // Hangs the coin label under the emoji: the emoji reaches down to y -70, and the label, 40
    // high and centred at -90, starts exactly there.
    coins->transform().localPosition = {0, -90, 0};
    coins->transform().size = {160, 40};

    auto* c = root->addComponent<ExpressionsController>();
    c->ExpressImage = image;
    // The three faces are loaded up front and handed to the controller; the image itself gets no
    // sprite here.
    c->sprite1 = resources.sprite("Expressions/emoji1");
    c->sprite2 = resources.sprite("Expressions/emoji2");
    c->sprite3 = resources.sprite("Expressions/emoji3");
    c->numberCoinText = addText(coins, 32);
    c->expressions = 1;
    return root;
}

std::unique_ptr<eng::GameObject> makeBonusTemplate() {
    auto root = eng::GameObject::make("Bonus");
    root->transform().size = {160, 60};
    auto* label = root->addComponent<BonusController>();
    // The text sits on the root beside its controller, so hiding the root hides both.
    label->textCoin = addText(root.get(), 40);
    // Saved hidden: the pile writes the text, then shows it and its rise starts.
    root->setActive(false);
    return root;
}

std::unique_ptr<eng::GameObject> makeComboTemplate() {
    auto& resources = eng::Engine::get().resources();
    auto root = eng::GameObject::make("Combo");
    root->transform().size = {300, 200};
    auto* body = root->createChild("conbo");
    body->transform().size = {260, 120};
    // At scale zero the body and the streak text inside it can't be seen until something scales
    // the body up.
    body->transform().localScale = {0, 0, 0};
    body->addComponent<eng::Image>()->sprite = resources.sprite("Order/combo");
    auto* streak = body->createChild("TextCombo");
    streak->transform().size = {200, 60};
    // A child of the root rather than of the body, so the body's zero scale doesn't shrink the
    // coin label.
    auto* coins = root->createChild("TextCoin");
    coins->transform().localPosition = {0, 120, 0};
    coins->transform().size = {260, 60};

    auto* combo = root->addComponent<ComboController>();
    combo->conbo = body;
    combo->textCombo = addText(streak, 48);
    combo->textCoin = addText(coins, 36);
    combo->numberCoins = 10;
    return root;
}

std::unique_ptr<eng::GameObject> makeStarParticleTemplate() {
    auto root = eng::GameObject::make("StarPartical");
    root->transform().size = {120, 120};
    root->addComponent<eng::Image>()->sprite = eng::Engine::get().resources().sprite("Effect/star_burst");
    // The burst carries its own SelfDestroy, so whoever spawns it keeps no handle for removing it.
    root->addComponent<SelfDestroy>()->time = 1.0f;
    return root;
}

void registerPopupTemplates(eng::Resources& resources) {
    // Passes the functions themselves, so sprites are looked up when a builder runs, not during
    // registration.
    resources.registerTemplate("Prefab/Expressions", makeExpressionsTemplate);
    resources.registerTemplate("Prefab/Bonus", makeBonusTemplate);
    resources.registerTemplate("Prefab/Combo", makeComboTemplate);
    // This key has no "Prefab/" in front, unlike the three above; lookups must use it exactly.
    resources.registerTemplate("StarPartical", makeStarParticleTemplate);
}

}  // namespace scenes
