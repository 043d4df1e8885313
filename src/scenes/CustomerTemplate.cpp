// A customer: picture and mood animator, its own sound source, and a hidden bubble with the patience bar.
#include "scenes/CustomerTemplate.h"

#include <string>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "level/CountTimeOrder.h"
#include "level/PlayerController.h"

namespace scenes {

namespace {

// Builds a customer as one object tree: the animator picks the picture, PlayerController holds the
// sounds and the bubble, and CountTimeOrder holds the bar, the heart and the customer. This helper
// makes one animator rule from a parameter and a picture. The list and the registration at the end
// wrap the same builder in functions, so each call yields a fresh tree whose parts point only at
// each other.
eng::Animator::Rule rule(std::string parameter, const std::string& picture, bool trigger = false) {
    eng::Animator::Rule r;
    r.when.push_back(trigger ? eng::Animator::Condition::trigger(std::move(parameter))
                             : eng::Animator::Condition::isTrue(std::move(parameter)));
    r.sprite = picture;
    // A trigger is a momentary signal, unlike a bool that stays set, so its picture gets a hold
    // time.
    if (trigger) r.hold = 0.5f;
    return r;
}

}  // namespace

std::unique_ptr<eng::GameObject> makeCustomerTemplate(int number) {
    const std::string name = "Customer" + std::to_string(number);
    const std::string art = "Customer/customer" + std::to_string(number);
    auto& resources = eng::Engine::get().resources();

    auto root = eng::GameObject::make(name);
    root->setTag("Player");
    root->transform().size = {200, 260};
    root->addComponent<eng::Image>()->sprite = resources.sprite(art);

    // Walking first, then the worst mood that is set.
    auto* anim = root->addComponent<eng::Animator>();
    anim->defaultSprite = art;
    // Order is priority: the eating trigger stands even before walking, and with State2 and State4
    // both set the angry picture wins.
    anim->rules = {rule("isState5", art + "_eat", true), rule("Move", art + "_walk"), rule("State4", art + "_angry"),
                   rule("State3", art + "_sad"), rule("State2", art + "_wait"), rule("State1", art + "_happy")};

    auto* voice = root->addComponent<eng::AudioSource>();
    const bool walker = number == 1 || number == 2 || number == 4 || number == 8 || number == 9;
    // One source serves all the clips below, and looping is set on the source, not per clip; only
    // the customers with footsteps start with it on.
    voice->setLoop(walker);
    voice->setOutputToMixer(true);  // a kitchen sound: the won screen mutes it

    auto* customer = root->addComponent<PlayerController>();
    customer->characterSound = voice;
    customer->sound_move = resources.clip(kCustomerFootsteps);
    // The remainder picks the greeting: customer 1 gets hello2, 2 gets hello3 and 3 gets hello1. A
    // negative number would index outside the array.
    customer->sound_hello1 = resources.clip(kCustomerHellos[static_cast<std::size_t>(number % 3)]);
    customer->sound_eatFood = resources.clip(kCustomerEat);
    customer->sound_drink = resources.clip(kCustomerDrink);
    customer->sound_angry1 = resources.clip(kCustomerAngry[0]);
    customer->sound_angry2 = resources.clip(kCustomerAngry[1]);

    // The bubble above the head: the order goes under its anchor, the bar drains below it.
    eng::GameObject* banner = root->createChild("OrderBanner");
    banner->transform().size = {250, 150};
    banner->transform().localPosition = {0, 215, 0};
    banner->addComponent<eng::Image>()->sprite = resources.sprite("Order/bubble");
    auto* bar = banner->addComponent<CountTimeOrder>();

    eng::GameObject* anchor = banner->createChild("MenuOrder");
    anchor->transform().localPosition = {0, 15, 0};
    anchor->transform().size = {220, 100};

    eng::GameObject* back = banner->createChild("BarBack");
    back->transform().localPosition = {0, -48, 0};
    back->transform().size = {208, 28};
    back->addComponent<eng::Image>()->color = {0.16f, 0.17f, 0.22f, 1};

    eng::GameObject* fill = banner->createChild("Bar");
    fill->transform().localPosition = {0, -48, 0};
    // The bar is 8 smaller than its backing both ways, which leaves a rim of 4 all round.
    fill->transform().size = {200, 20};
    auto* fillImage = fill->addComponent<eng::Image>();
    fillImage->sprite = resources.sprite("barfull");

    eng::GameObject* heart = banner->createChild("Heart");
    heart->transform().localPosition = {-115, -48, 0};
    heart->transform().size = {40, 40};
    heart->addComponent<eng::Image>()->sprite = resources.sprite("Order/heart");
    heart->setActive(false);

    bar->img = fillImage;
    bar->heart = heart;
    bar->_playerControl = customer;
    // The bubble starts hidden, but its parts are already wired, so showing it needs no further
    // set-up.
    banner->setActive(false);

    customer->_OrderBanner = banner;
    customer->MenuOrder = anchor;
    return root;
}

std::vector<eng::Prefab> customerTemplates() {
    std::vector<eng::Prefab> out;
    // The number is captured by value because the function runs after the loop variable is gone.
    for (int n = 1; n <= kCustomerTemplates; ++n) out.emplace_back([n] { return makeCustomerTemplate(n); });
    return out;
}

void registerCustomerTemplates(eng::Resources& resources) {
    // Keep the numbers unbroken from 1: the gameplay scene looks them up in turn and stops at the
    // first one missing.
    for (int n = 1; n <= kCustomerTemplates; ++n)
        resources.registerTemplate("Prefab/Customer" + std::to_string(n), [n] { return makeCustomerTemplate(n); });
}

}  // namespace scenes
