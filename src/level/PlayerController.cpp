// The customer's walk, order, patience, moods, tip and exits.
#include "level/PlayerController.h"

#include <algorithm>
#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SettingSoundMusic.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "level/CoinsEffect.h"
#include "level/CountTimeOrder.h"
#include "level/GameManage.h"
#include "level/GoalRules.h"
#include "level/GoalType.h"
#include "level/ListOrder.h"
#include "level/MenuOrder.h"
#include "level/OrderKinds.h"
#include "level/TutorialState.h"
#include "platform/Log.h"

namespace {

// Runs one customer from walking in to walking off. Each frame update moves it towards its slot,
// lets arrive pick and show the order, and then leaves the decision to waitAndDecide until leave
// or RemoveCharacter sets hideOrderBanner, which from then on means "on its way out". Serving code
// reports through OrderSussuce and OrderDone, whose delayed steps reset the patience clock and set
// isOrderDone for the next update to act on. Despite its name, _timeLeft counts up: it holds the
// seconds waited since arrival or since the last reset.
constexpr float kArrivalDistance = 0.05f;
// Time the customer has to walk out of view before its object is destroyed.
constexpr float kLeaveDelay = 6.0f;
constexpr float kReactionDelay = 0.5f;
// Longer than the reaction delay, so the last item's tick is shown before the order counts as
// done.
constexpr float kConfirmDelay = 0.7f;
constexpr float kEmojiHeight = 230.0f;


void setBool(const eng::Ref<eng::Animator>& a, std::string_view name, bool on) {
    if (auto* anim = a.get()) anim->setBool(name, on);
}

CountTimeOrder* barOf(const eng::Ref<eng::GameObject>& banner) {
    auto* o = banner.get();
    return o ? o->getComponent<CountTimeOrder>() : nullptr;
}

}  // namespace

GameManage* PlayerController::Manage() {
    // Looked up by tag only while the cached reference is empty.
    if (!_manage) {
        if (auto* o = eng::Engine::get().findWithTag("GameController")) _manage = o->getComponent<GameManage>();
    }
    return _manage.get();
}

ListOrder* PlayerController::targetSlot() const {
    auto* t = _target.get();
    return t ? t->getComponent<ListOrder>() : nullptr;
}

void PlayerController::onEnable() {
    _timeLeft = 0;
    // Only ever switches the heart on; on other goals the template's value stays.
    if (GoalType::isHeartGoal(GameSetting::isFinish)) isHeart = true;
}

void PlayerController::start() {
    anim = gameObject()->getComponent<eng::Animator>();
    // Only these customer templates have a walking sound; the others come in silently.
    constexpr std::array<int, 5> walkers{1, 2, 4, 8, 9};
    if (std::find(walkers.begin(), walkers.end(), indexCustomer) == walkers.end()) return;
    if (auto* s = characterSound.get()) {
        s->setClip(sound_move);
        s->setVolume(SettingSoundMusic::volumSound);
        s->play();
    }
}

void PlayerController::update() {
    const float dt = eng::Engine::get().time().deltaTime;

    // 1. Voices pause with the game.
    if (auto* s = characterSound.get()) {
        GameState state = GameSetting::_gameState;
        if (state == GameState::isPause || state == GameState::isGameover)
            s->pause();
        else
            s->resume();
    }

    eng::Transform& me = transform();
    auto* target = _target.get();
    // A customer without a target counts as arrived and takes its order where it stands.
    const bool far =
        target && eng::Vec3::distance(me.position(), target->transform().position()) > kArrivalDistance;

    // Once hideOrderBanner is set this branch is closed, so a customer dismissed on its way in
    // turns to the exit instead of walking on to its slot.
    if (far && !hideOrderBanner) {
        // 2. Walking in.
        setBool(anim, GameConstan::state_MoveCus, true);
        me.setPosition(eng::Vec3::moveTowards(me.position(), target->transform().position(),
                                              GameConstan::speedCus * dt));
    } else {
        // 3. Arrival; a customer sent away before it reached its slot never takes an order.
        if (!isOrder && !hideOrderBanner) arrive();
        // 4. Waiting, with the exits.
        if (isOrder) {
            if (!isSound_hello) {
                isSound_hello = true;
                playOnce(sound_hello1);
            }
            // False ends this frame's update here. On true, leave may just have set
            // hideOrderBanner, and the walk off then starts in the same frame.
            if (!hideOrderBanner && !waitAndDecide(dt)) return;
        }
        // 6. Walking off to its right.
        if (hideOrderBanner) {
            setBool(anim, GameConstan::state_MoveCus, true);
            me.translate({GameConstan::speedCus * dt, 0, 0});
        }
    }

    // 7. Developer key: refill the bar, not the patience clock.
    if (eng::Engine::get().input().keyDown(eng::Key::R)) {
        if (auto* bar = barOf(_OrderBanner)) bar->ResetTime = true;
    }

    // 8. The lost screen clears the counter.
    if (auto* m = GameManage::current()) {
        if (auto* lose = m->_gameLose.get(); lose && lose->activeInHierarchy()) DestroyCus();
    }
}

void PlayerController::arrive() {
    // Marks the slot as held, so that it can be told from a free one.
    if (auto* slot = targetSlot()) slot->checkCus = true;
    setBool(anim, GameConstan::state_MoveCus, false);
    // The order is filled in before the banner is shown, and isOrder is set afterwards so that
    // arrive runs only once.
    chooseOrder();
    setBool(anim, GameConstan::State_Cus1, true);
    isOrder = true;
    if (auto* banner = _OrderBanner.get()) banner->setActive(true);
    // The bar gets the same TIME_CUS that waitAndDecide compares the patience clock with.
    if (auto* bar = barOf(_OrderBanner)) bar->_TimeWait = static_cast<float>(GameSetting::TIME_CUS);
}

// Advances patience and mood, then decides whether the customer stays, leaves paid or leaves
// hungry. It returns false only when patience has run out but the customer is being held.
bool PlayerController::waitAndDecide(float dt) {
    // Patience stands still while a tutorial runs, so a player who is reading loses no customer.
    if (!anyTutorialRunning()) _timeLeft += dt;

    const float t = _timeLeft;
    // The first matching range wins, and a time that falls in none of them leaves the mood as it
    // is.
    if (t > 10 && t < GameConstan::time_customer_happy) {
        setBool(anim, GameConstan::State_Cus1, false);
        setBool(anim, GameConstan::State_Cus2, true);
    } else if (t > 14 && t < GameConstan::time_customer_sad) {
        setBool(anim, GameConstan::State_Cus2, false);
        setBool(anim, GameConstan::State_Cus3, true);
    } else if (t >= GameConstan::time_customer_angry && !isOrderDone) {
        setBool(anim, GameConstan::State_Cus3, false);
        if (!isSound_angry) {
            isSound_angry = true;
            // The upper bound of range is exclusive, so this draws 0 or 1 and picks one of the two
            // voices.
            playOnce(eng::Engine::get().random().range(0, 2) == 0 ? sound_angry1 : sound_angry2);
        }
        if (!setAim) {
            setAim = true;
            setBool(anim, GameConstan::State_Cus4, true);
        }
    }

    // Tested before patience, so an order confirmed in the very frame the time runs out is still
    // paid.
    if (isOrderDone) {
        leave(true);
        return true;
    }
    if (t < static_cast<float>(GameSetting::TIME_CUS)) return true;

    // Every entry served: the confirmation is on its way, so this customer is not sent off hungry.
    const bool hadOrder = std::any_of(ordered_.begin(), ordered_.end(), [](int c) { return c != 0; });
    // Served entries are 0 in idFood, while ordered_ keeps the codes as first ordered. Both are
    // needed: an order that was empty from the start also has only zeros, and must not count as
    // served.
    const bool allServed = std::all_of(idFood.begin(), idFood.end(), [](int c) { return c == 0; });
    if (hadOrder && allServed) return true;

    // Held during the restaurant-1 tutorial, once the level is over, and from the moment it is won.
    GameManage* m = Manage();
    // The clock is not reset here, so the same test comes up again every frame and the customer
    // leaves as soon as the hold ends.
    if (TutorialState<1>::isTutorial || GameSetting::_gameState == GameState::isGameover || (m && m->levelWon()))
        return false;

    // Static, so one unserved customer marks the whole level.
    hungry = true;
    if (GoalType::rule(GameSetting::isFinish) == GoalType::Rule::NoCustomerLeft) {
        // Set before the lost screen is switched on, so the flag is already there when the screen
        // shows.
        GoalRules::errorPlay = true;
        if (m) {
            if (auto* lose = m->_gameLose.get()) lose->setActive(true);
        }
    }
    leave(false);
    return true;
}

void PlayerController::leave(bool served) {
    // Clearing the codes leaves nothing on this customer that could still be served.
    idFood = {0, 0, 0};
    _timeLeft = 0;
    setBool(anim, GameConstan::State_Cus4, false);
    setBool(anim, GameConstan::state_MoveCus, true);
    if (auto* banner = _OrderBanner.get()) banner->setActive(false);
    // From here on update only walks the customer off, and RemoveCharacter returns at once, so it
    // is not counted twice.
    hideOrderBanner = true;
    invoke("DestroyCus", kLeaveDelay);

    ListOrder* slot = targetSlot();
    // A served customer leaves its slot marked as held, because its coin pile now lies there. An
    // unserved one frees the slot at once.
    if (served) {
        if (slot) {
            if (auto* pile = slot->Coins.get()) {
                pile->setActive(true);
                // The tip travels with the pile, as the customer will be gone by the time its
                // object is destroyed.
                if (auto* coins = pile->getComponent<CoinsEffect>()) coins->bonus = bonus;
            }
        }
        // The hand appears together with the pile it points at; HandPointer accepts its press only
        // in this same step 5.
        if (TutorialState<1>::isTutorial && TutorialState<1>::CurrentStep == 5) {
            if (LevelTutorial* tutorial = TutorialState<1>::plugged.get()) {
                if (auto* hand = tutorial->coinHand()) hand->setActive(true);
            }
        }
    } else if (slot) {
        slot->checkCus = false;
    }
    ++GameManage::num_customer;
    gameObject()->setAsFirstSibling();
}

// Sends the customer off without coins and without marking anyone hungry, so it breaks no goal
// rule. It also works on one that is still walking in.
void PlayerController::RemoveCharacter() {
    // One already on its way out has been counted and has settled its slot.
    if (hideOrderBanner) return;
    _timeLeft = 0;
    setBool(anim, GameConstan::state_MoveCus, true);
    if (auto* banner = _OrderBanner.get()) banner->setActive(false);
    hideOrderBanner = true;
    invoke("DestroyCus", kLeaveDelay);
    ++GameManage::num_customer;
    if (auto* slot = targetSlot()) slot->checkCus = false;
}

// Reached by name after the leave delay, or directly from update when the lost screen is up.
void PlayerController::DestroyCus() { eng::Engine::get().destroy(gameObject()); }

void PlayerController::playOnce(const eng::AudioClipPtr& clip) {
    auto* s = characterSound.get();
    if (!s) return;
    s->setClip(clip);
    s->setVolume(SettingSoundMusic::volumSound);
    // The source is shared with the walking sound, so looping is switched off for the single
    // voices.
    s->setLoop(false);
    s->play();
}

void PlayerController::resetMoods() {
    for (auto name : {GameConstan::State_Cus1, GameConstan::State_Cus2, GameConstan::State_Cus3,
                      GameConstan::State_Cus4})
        setBool(anim, name, false);
    // The fifth state is a trigger, unlike the four mood flags, so it needs no clearing here.
    if (auto* a = anim.get()) a->setTrigger(GameConstan::State_Cus5);
}

// The parameter is the slot index of the served item, not a food code, and it hides the member
// idFood.
void PlayerController::OrderSussuce(int idFood) { startSequence(CheckSussuce(idFood)); }

// Runs as a coroutine: the tick, the refilled bar and the calmer mood come half a second after
// serving, and patience keeps running until then.
eng::Sequence PlayerController::CheckSussuce(int slot) {
    co_await eng::waitSeconds(kReactionDelay);
    if (auto* o = objInitFood.get()) {
        // The leading :: is needed because the member MenuOrder hides the class of that name.
        if (auto* menu = o->getComponent<::MenuOrder>()) menu->SetDone(slot);
    }
    if (auto* bar = barOf(_OrderBanner)) bar->ResetTime = true;
    _timeLeft = 0;
    resetMoods();
    // Levels past restaurant 1 take code 12 as the drink.
    const int drink = GameSetting::Num_Levels <= 30 ? 8 : 12;
    const bool wasDrink = slot >= 0 && slot < 3 && ordered_[static_cast<std::size_t>(slot)] == drink;
    playOnce(wasDrink ? sound_drink : sound_eatFood);
}

void PlayerController::OrderDone() {
    // Taken now because CheckSussuce may set _timeLeft back to 0 before the confirmation comes.
    // The value is the wait since the last reset, not since arrival: if the first item reset the
    // clock and the last one follows 8 seconds later, it is 8.
    timeCout = _timeLeft;
    invoke("CheckDone", kConfirmDelay);
}

void PlayerController::CheckDone() {
    // Only sets the flag; the actual exit happens in waitAndDecide, which finds the tip below
    // already set.
    isOrderDone = true;
    eng::GameObject* parent = gameObject()->parent();
    // Created under the customer's parent rather than under the customer, so it does not walk off
    // with it.
    if (auto* emoji = eng::Engine::get().resources().instantiate("Prefab/Expressions", parent)) {
        emoji->transform().localPosition = {transform().localPosition.x, kEmojiHeight, 0};
        emoji->transform().localScale = eng::Vec3::one();
        emoji->setActive(true);
    }
    // A wait of 8 seconds tips 3 and one of 20 tips 1; from 25 seconds on bonus keeps the value it
    // had.
    if (timeCout < 10)
        bonus = 3;
    else if (timeCout < 25)
        bonus = 1;
}

// A cupcake calms the customer and restarts its patience without serving any entry of the order.
void PlayerController::cupcakeEat() {
    if (auto* bar = barOf(_OrderBanner)) bar->ResetTime = true;
    _timeLeft = 0;
    resetMoods();
    playOnce(sound_eatFood);
}

// ---- Orders ----

int PlayerController::generateRandomNumber(int min, int max) {
    // min is included and max is not: (1, 2) can only give 1.
    int n = min;
    // With one number to draw a repeat is accepted, so the draw always ends.
    if (max - min > 1) {
        auto& random = eng::Engine::get().random();
        // Draws again until the number differs from the last one, so the same order does not come
        // twice running.
        do n = random.range(min, max);
        while (n == lastRandomNumber);
    }
    lastRandomNumber = n;
    return n;
}

// A count of 0 becomes 1 and a count of 25 becomes 18, so the template number always exists.
void PlayerController::chooseOrder() {
    // Order kinds come from the level database; keep them to the templates that exist.
    const int kinds = std::clamp(GameSetting::NUM_FOOD, 1, OrderKinds::count);
    // This draw stands unless one of the tutorial rules below replaces it.
    Food_ID = generateRandomNumber(1, kinds + 1);

    GameManage* m = Manage();
    // Without a manager the count is 0, which matches neither tutorial customer.
    const int arrived = m ? m->CountCus : 0;
    bool ruled = false;
    if (TutorialState<1>::isTutorial && (arrived == 1 || arrived == 2)) {
        ruled = true;
        // The first customer gets template 1, a single first main, and the second gets template 2,
        // a single drink.
        Food_ID = arrived;
        if (arrived == 2) {
            if (LevelTutorial* tutorial = TutorialState<1>::plugged.get()) tutorial->SetStep(7);
        }
    }
    if (!ruled) {
        const std::array<bool, 6> running{TutorialState<2>::isTutorial, TutorialState<3>::isTutorial, TutorialState<4>::isTutorial,
                                          TutorialState<5>::isTutorial, TutorialState<6>::isTutorial, TutorialState<7>::isTutorial};
        // Entry k - 2 belongs to restaurant k. The first running tutorial whose first or second
        // level is being played decides.
        for (int k = 2; k <= 7 && !ruled; ++k) {
            if (!running[static_cast<std::size_t>(k - 2)]) continue;
            const int first = RestaurantProfile::of(k)->firstLevel;
            if (GameSetting::Num_Levels == first || GameSetting::Num_Levels == first + 1) {
                // Template 1 is a single first main and template 6 a single second main, so each
                // of the two levels teaches one dish.
                Food_ID = GameSetting::Num_Levels == first ? 1 : 6;
                ruled = true;
            }
        }
    }
    // The third tutorial customer ends the restaurant-1 tutorial, only while it runs.
    if (!ruled && TutorialState<1>::isTutorial && TutorialState<1>::CurrentStep == 9) {
        if (LevelTutorial* tutorial = TutorialState<1>::plugged.get()) tutorial->FinishTutorial("TutorialDay1");
    }
    ShowOrder();
}

void PlayerController::ShowOrder() {
    const int r = RestaurantProfile::restaurantOf(GameSetting::Num_Levels);
    // A level outside the restaurants shows no order and leaves the codes untouched.
    if (r == 0) return;
    const auto kinds = OrderKinds::slots(Food_ID);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Drinks and sides have one fixed code per restaurant and keep the template's picture. The
        // mains wait until the template object exists, because fillMain also sets their pictures.
        if (kinds[i] == OrderKinds::Drink) idFood[i] = RestaurantProfile::of(r)->drinkCode;
        if (kinds[i] == OrderKinds::Side) idFood[i] = RestaurantProfile::of(r)->sideCode;
    }

    std::string path = std::string(RestaurantProfile::of(r)->orderFolder) + "Food" + std::to_string(Food_ID);
    eng::GameObject* obj = eng::Engine::get().resources().instantiate(path, MenuOrder.get());
    objInitFood = obj;
    if (obj) {
        // The bubble offset differs between restaurant 1's templates and those of the others.
        obj->transform().localPosition = r == 1 ? eng::Vec3{0, -14, 0} : eng::Vec3{-4, 0, 0};
        obj->transform().localScale = eng::Vec3::one();
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int index = static_cast<int>(i);
        if (kinds[i] == OrderKinds::FirstMain) fillMain(r, false, GameSetting::FoodID1, obj, index);
        if (kinds[i] == OrderKinds::SecondMain) fillMain(r, true, GameSetting::FoodID2, obj, index);
    }
    // Copied only after all slots are filled, since serving later turns the entries of idFood to
    // 0.
    ordered_ = idFood;
}

void PlayerController::setPicture(eng::GameObject* obj, int index, const std::string& path) {
    auto* menu = obj ? obj->getComponent<::MenuOrder>() : nullptr;
    // A missing template object, menu or slot only costs the picture; the food code is stored by
    // fillMain either way.
    if (!menu || index < 0 || index >= static_cast<int>(menu->listFood.size())) return;
    if (auto* image = menu->listFood[static_cast<std::size_t>(index)].get())
        image->sprite = eng::Engine::get().resources().sprite(path);
}

// Picks the code and the picture of one main. The tier sets which variants can come up, and a tier
// outside the table returns early and leaves the slot empty.
void PlayerController::fillMain(int restaurant, bool second, int tier, eng::GameObject* obj, int index) {
    auto& random = eng::Engine::get().random();
    int code = 0;
    int level = 0;
    std::string picture;
    if (restaurant == 1) {
        // Burger k shows picture k + 1; hot dog k shows "/hd" k.
        constexpr std::array<int, 4> burgers{1, 2, 3, 5};
        if (!second) {
            if (tier < 0 || tier > 3) return;
            code = random.range(1, burgers[static_cast<std::size_t>(tier)] + 1);
            level = GameSetting::BurgerUp;
            picture = "/burger" + std::to_string(code + 1);
        } else {
            if (tier < 1 || tier > 2) return;
            // Tier 1 always gives code 6, and tier 2 gives 6 or 7.
            code = random.range(6, 6 + tier);
            level = GameSetting::HotdogUp;
            picture = "/hd" + std::to_string(code);
        }
    } else if (restaurant == 2) {
        // One fixed code per tier, with the picture number of its topping set.
        struct Pick {
            int code, picture;
        };
        constexpr std::array<Pick, 4> burritos{{{3, 3}, {106, 12}, {6, 6}, {100, 10}}};
        constexpr std::array<Pick, 4> tacos{{{7, 1}, {345, 7}, {15, 8}, {312, 15}}};
        if (tier < 1 || tier > 4) return;
        // Tiers start at 1 here: tier 2 takes burrito code 106 with picture 12.
        Pick pick = (second ? tacos : burritos)[static_cast<std::size_t>(tier - 1)];
        // The tutorial fixes the lowest burrito tier to code 2.
        if (!second && tier == 1 && TutorialState<2>::isTutorial) pick = {2, 2};
        code = pick.code;
        level = second ? GameSetting::TacoUp : GameSetting::BurritoUp;
        picture = (second ? "/taco_" : "/burrito_") + std::to_string(pick.picture);
    } else {
        // Variant k of restaurant 2's codes, plus the restaurant's offset.
        constexpr std::array<int, 4> burritos{2, 3, 4, 6};
        constexpr std::array<int, 4> tacos{2, 3, 4, 5};
        if (tier < 1 || tier > 4) return;
        const std::array<bool, 5> tutorial{TutorialState<3>::isTutorial, TutorialState<4>::isTutorial, TutorialState<5>::isTutorial,
                                           TutorialState<6>::isTutorial, TutorialState<7>::isTutorial};
        const int top = (second ? tacos : burritos)[static_cast<std::size_t>(tier - 1)];
        int k = random.range(1, top + 1);
        // During the restaurant's tutorial the lowest tier is not random: burrito 2 or taco 1.
        if (tier == 1 && tutorial[static_cast<std::size_t>(restaurant - 3)]) k = second ? 1 : 2;
        // Tacos follow the six burritos: with a base of 20000, taco 3 becomes 20009.
        // MoveOrder::pictureFor undoes the same sum, so both must change together.
        code = RestaurantProfile::of(restaurant)->codeBase + (second ? 6 + k : k);
        const GameSetting::Restaurant* fields = GameSetting::restaurant(restaurant);
        using L = GameSetting::LevelField;
        level = fields ? fields->level(second ? L::TacoUp : L::BurritoUp) : 0;
        picture = (second ? "/taco_" : "/burrito_") + std::to_string(k);
    }
    idFood[static_cast<std::size_t>(index)] = code;
    if (restaurant >= 2) plat::Log::infof("{} {}", second ? "RandomTaco" : "RandomBurrito", code);
    // The art folder, the upgrade level and the picture name make up the path, so an upgraded dish
    // shows its new art in the order too.
    setPicture(obj, index, std::string(RestaurantProfile::of(restaurant)->artFolder) + std::to_string(level) + picture);
}

// These wrappers fix the restaurant and the kind of main for fillMain; id is the tier, not a food
// code.
void PlayerController::RandomBurger(int id, eng::GameObject* obj, int index) { fillMain(1, false, id, obj, index); }
void PlayerController::RandomHotdog(int id, eng::GameObject* obj, int index) { fillMain(1, true, id, obj, index); }
void PlayerController::RandomBurrito(int id, eng::GameObject* obj, int index) { fillMain(2, false, id, obj, index); }
void PlayerController::RandomTaco(int id, eng::GameObject* obj, int index) { fillMain(2, true, id, obj, index); }
void PlayerController::RandomBurrito3(int id, eng::GameObject* obj, int index) { fillMain(3, false, id, obj, index); }
void PlayerController::RandomTaco3(int id, eng::GameObject* obj, int index) { fillMain(3, true, id, obj, index); }
void PlayerController::RandomBurrito4(int id, eng::GameObject* obj, int index) { fillMain(4, false, id, obj, index); }
void PlayerController::RandomTaco4(int id, eng::GameObject* obj, int index) { fillMain(4, true, id, obj, index); }
void PlayerController::RandomBurrito5(int id, eng::GameObject* obj, int index) { fillMain(5, false, id, obj, index); }
void PlayerController::RandomTaco5(int id, eng::GameObject* obj, int index) { fillMain(5, true, id, obj, index); }
void PlayerController::RandomBurrito6(int id, eng::GameObject* obj, int index) { fillMain(6, false, id, obj, index); }
void PlayerController::RandomTaco6(int id, eng::GameObject* obj, int index) { fillMain(6, true, id, obj, index); }
void PlayerController::RandomBurrito7(int id, eng::GameObject* obj, int index) { fillMain(7, false, id, obj, index); }
void PlayerController::RandomTaco7(int id, eng::GameObject* obj, int index) { fillMain(7, true, id, obj, index); }

bool PlayerController::call(std::string_view method, const eng::Arg& arg) {
    // The names given to invoke, "DestroyCus" and "CheckDone", must match entries here. Names not
    // in the table go on to Component::call.
    static const eng::MethodTable<PlayerController> table{
        {"CheckDone", &PlayerController::CheckDone},
        {"DestroyCus", &PlayerController::DestroyCus},
        {"OrderSussuce", &PlayerController::OrderSussuce},
        {"OrderDone", &PlayerController::OrderDone},
        {"cupcakeEat", &PlayerController::cupcakeEat},
        {"RemoveCharacter", &PlayerController::RemoveCharacter},
        {"ShowOrder", &PlayerController::ShowOrder},
    };
    return table.call(*this, method, arg) || Component::call(method, arg);
}

void PlayerController::remapRefs(eng::RefRemap& r) {
    // A new reference field has to be added here by hand. _manage is left out, as Manage finds it
    // by tag.
    for (auto* o : {&_target, &_OrderBanner, &MenuOrder, &objInitFood}) r(*o);
    r(anim);
    r(characterSound);
}
