// The level controller's level start, arrivals, level clock, goal check, offers, pause and post-level flow.
#include "level/GameManage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LoadingAnimation.h"
#include "core/RatingManager.h"
#include "core/RemoteConfig.h"
#include "core/RestaurantProfile.h"
#include "core/SceneLoading.h"
#include "core/SoundManager.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Text.h"
#include "level/GoalRules.h"
#include "level/GoalType.h"
#include "level/LevelCustomer.h"
#include "level/LevelTopBar.h"
#include "level/ListOrder.h"
#include "level/TutorialState.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"

namespace {

using GS = GameSetting;

// Runs one level from its start to the way back to the map. onEnable resets the shared counters,
// opens the owned stations and books two calls by name: InitChar, which rebooks itself while
// customers may still come, and CountDownTimer once a second. update runs CheckGameOver every
// frame, which compares the counters in GameSetting with the goal and opens the win, lose or offer
// screen. _StateGame latches that decision until an offer is bought, and GameWin finally banks the
// coins and leaves the scene.
constexpr int kSlots = 4;
constexpr float kCounterZone = 700;  // customers with local x inside (-700, 700) stand at the counter
constexpr int kOfferPrice = GameConstan::gem_buyCus;

eng::Engine& engine() { return eng::Engine::get(); }
plat::SettingsStore& store() { return plat::SettingsStore::current(); }

float arrivalDelay() {
    return engine().random().range(GS::ListTimeCusRandom[0], GS::ListTimeCusRandom[1]);
}

LevelTopBar* topBar() { return LevelTopBar::plugged.get(); }

void buttonClick() { SoundManager::instance()->SoundButtonClick(); }
void resumeMusic() {
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PlayMusic();
}

// The remote configuration as the main menu stored it; a text that does not parse reads as empty.
plat::PlistDict remoteConfiguration() { return RemoteConfig::parseStored().value_or(plat::PlistDict{}); }

// A key missing from the configuration leaves the stored value as it was.
void copyRemoteValue(const plat::PlistDict& config, std::string_view key) {
    auto it = config.find(std::string(key));
    if (it != config.end()) store().setString(key, it->second.text());
}

// A whole positive decimal number, or nothing.
std::optional<std::int64_t> positiveCount(const plat::PlistDict& config, std::string_view key) {
    auto it = config.find(std::string(key));
    if (it == config.end()) return std::nullopt;
    const std::string& text = it->second.text();
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "12" gives 12 while "12a", "+12", " 12", "0"
    // and an empty text give nothing. A number too large for 64 bits is reported through ec and
    // gives nothing too.
    if (ec != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// The count of the goal counter the level measures.
int goalCounter(int goalType) {
    // The dishes count is kept in Current_Gems, and the gems that pay for offers are read
    // separately through GameConstan::GetGem.
    switch (GoalType::counter(goalType)) {
    case GoalType::Counter::Coins: return GS::Current_Coins;
    case GoalType::Counter::Heart: return GS::Current_Heart;
    case GoalType::Counter::Dishes: return GS::Current_Gems;
    case GoalType::Counter::None: break;
    }
    return 0;
}

void show(const eng::Ref<eng::GameObject>& o) {
    if (o) o->setActive(true);
}
void hide(const eng::Ref<eng::GameObject>& o) {
    if (o) o->setActive(false);
}

void setSprite(const eng::Ref<eng::Image>& image, const std::string& path) {
    if (image) image->sprite = engine().resources().sprite(path);
}

// Shows the owned stations of one line, at most as many as the scene holds, and adds their registry keys.
void openLine(const std::vector<eng::Ref<eng::GameObject>>& stations, int owned, StateRegistry& registry,
              std::string_view keyPrefix) {
    // Owning 3 stations where the scene holds 2 opens 2, and a negative count opens none. The keys
    // count from 0, so two round pans give "Meat0" and "Meat1", both starting at state 0.
    int n = std::clamp(owned, 0, static_cast<int>(stations.size()));
    for (int i = 0; i < n; ++i) {
        show(stations[static_cast<std::size_t>(i)]);
        registry.set(std::string(keyPrefix) + std::to_string(i), 0);
    }
}

}  // namespace

// Tests the whole parent chain: an object that is active itself but sits under an inactive parent
// does not count as showing.
bool GameManage::isShowing(const eng::Ref<eng::GameObject>& object) {
    eng::GameObject* o = object.get();
    return o && o->activeInHierarchy();
}

// Gives nullptr for an index out of range, an empty reference or an object without a ListOrder, so
// callers can loop to kSlots even when the scene holds fewer slots.
ListOrder* GameManage::slot(int i) const {
    if (i < 0 || i >= static_cast<int>(ListOrders.size())) return nullptr;
    eng::GameObject* o = ListOrders[static_cast<std::size_t>(i)].get();
    return o ? o->getComponent<ListOrder>() : nullptr;
}

// ---- Level start ----

void GameManage::onEnable() {
    instance = this;
    plugged = this;
    // A broken-rule panel belongs to the level it was broken in.
    GoalRules::errorPlay = false;
    UpdateImage();

    // hungry and num_customer are static and outlive the scene. A hungry flag left from the level
    // before would break the NoCustomerLeft rule on the first check.
    LevelCustomer::hungry = false;
    num_customer = 0;
    GS::Current_Coins = GS::Current_Heart = GS::Current_Gems = 0;

    // The template of the first customer. The value may lie beyond the Player list: with 6
    // templates and a start of 7, arrive refuses, InitChar sets _rand to 0, and the retry a second
    // later succeeds.
    _rand = engine().random().range(0, 8);

    SetState_Round_Pan.clear();
    SetState_Square_Pan.clear();
    SetState_ListDish_Bugger.clear();
    SetState_ListDish_Hotdog.clear();
    List_Fried.clear();
    StateMachine.clear();
    StateMachine.set("Machine", 0);

    // The square pans and hotdog dishes belong to the second main food, so without one they are
    // neither shown nor entered in their registries.
    bool secondMain = GS::FoodID2 >= 1;
    if (secondMain) openLine(Square_Pan, GS::Square_Pan_Num, SetState_Square_Pan, "Sausage");
    // These three keys are set without looking at the size of the Fried list.
    for (int i = 0; i < 3; ++i) List_Fried.set("Fried" + std::to_string(i), 0);
    openLine(Round_Pan, GS::Round_Pan_Num, SetState_Round_Pan, "Meat");
    openLine(ListDish_Bugger, GS::Dish_Bugger_Num, SetState_ListDish_Bugger, "Bugger");
    if (secondMain) openLine(ListDish_Hotdog, GS::Dish_Hotdog_Num, SetState_ListDish_Hotdog, "Hotdog");

    idListOrder = engine().random().range(0, kSlots);
    // Starts the chain of arrivals. InitChar is booked once here, and later arrivals depend on
    // each run booking the next one.
    invoke("InitChar", arrivalDelay());
    invokeRepeating("CountDownTimer", 0, 1);

    // An active booster gives up one unit of its count per level start, whatever happens in the
    // level afterwards.
    if (GameConstan::notFire) GameConstan::AddNumberNotFire(-1);
    if (GameConstan::doubleCoin) GameConstan::AddNumberDoubleCoin(-1);
    if (GameConstan::fastCooking) GameConstan::AddNumberFastCook(-1);

    if (eng::Text* t = _textMissionDone.get()) t->setText(GameConstan::getNumberMission());

    GS::isFBLogin = true;
    GS::isTestGame = false;
    _StateGame = false;
}

void GameManage::UpdateImage() {
    int r = RestaurantProfile::restaurantOf(GS::Num_Levels);
    // Without a restaurant this also skips UpgradeCoke and GoalRules::clear at the end, which is
    // why onEnable resets errorPlay itself.
    if (r == 0) return;

    // Holds the address of the reference, so the table can be filled differently per restaurant
    // and still write to the members.
    struct Picture {
        const eng::Ref<eng::Image>* image;
        int level;
        std::string_view suffix;
    };
    std::array<Picture, 10> pictures{};
    if (r == 1) {
        pictures = {{{&Item1, GS::MeatUp, "/burgers"},
                     {&Item2, GS::SausageUp, "/hotdogs"},
                     {&Item3, GS::BurgerUp, "/burgerbun"},
                     {&Item4, GS::HotdogUp, "/hotdogbun"},
                     {&Item5, GS::TomatoUp, "/tomato"},
                     {&Item6, GS::LettuceUp, "/lettuce"},
                     {&Item7, GS::CheeseUp, "/cheese"},
                     {&Item8, GS::ChetkupUp, "/ketchup"},
                     {&Item9, GS::MachineUp, "/Machine0"},
                     {&Item10, GS::CokeUp, "/coke"}}};
    } else {
        using L = GS::LevelField;
        // Dereferenced without a check, so a restaurant number other than 0 and 1 must have a
        // record in GameSetting.
        const GS::Restaurant& lv = *GS::restaurant(r);
        pictures = {{{&Item1, lv.level(L::Cheese2Up), "/cheese"},
                     {&Item2, lv.level(L::Meat2Up), "/meat"},
                     {&Item3, lv.level(L::SaladUp), "/salad"},
                     {&Item4, lv.level(L::GuacaoleUp), "/guacamole"},
                     {&Item5, lv.level(L::BurritoUp), "/burrito"},
                     {&Item6, lv.level(L::TacoUp), "/taco"},
                     {&Item7, lv.level(L::ChilliUp), "/chilli"},
                     {&Item8, lv.level(L::YorgurtUp), "/yogurt"},
                     {&Item9, lv.level(L::MachineNachoUp), "/nacho_machine"},
                     {&Item10, lv.level(L::Soda2Up), "/freezer"}}};
    }
    std::string folder(RestaurantProfile::of(r)->artFolder);
    // The upgrade level is part of the folder name: restaurant 1 with MeatUp 2 loads its artFolder
    // text followed by "2/burgers".
    for (const Picture& p : pictures) setSprite(*p.image, folder + std::to_string(p.level) + std::string(p.suffix));

    UpgradeCoke();
    GoalRules::clear(r);
}

int GameManage::drinkLevel() { return GS::CokeUp; }

void GameManage::UpgradeCoke() {
    if (!RestaurantProfile::of(Restaurant_NR)) return;
    const int level = drinkLevel();
    // A level outside 1 to 3 leaves the machines as the scene has them. Within the range exactly
    // one is switched on: level 2 shows Coke2 and hides Coke1 and Coke3.
    if (level < 1 || level > 3) return;
    const std::array<const eng::Ref<eng::GameObject>*, 3> machines{&Coke1, &Coke2, &Coke3};
    for (int i = 0; i < 3; ++i) {
        if (eng::GameObject* m = machines[static_cast<std::size_t>(i)]->get()) m->setActive(i + 1 == level);
    }
}

// ---- Arrivals and level clock ----

void GameManage::InitChar() {
    // Returning without a new booking ends the chain of arrivals.
    if (levelWon() || isShowing(_gameLose)) return;

    // Customers appear at the two spawn points 0 and 1 in turn. The next line pins both spawn
    // point and counter slot to 0 during the first two tutorials, so that their customers come to
    // a known place.
    idSpawnpoint = idSpawnpoint + 1 < 2 ? idSpawnpoint + 1 : 0;
    if (TutorialState<1>::isTutorial || TutorialState<2>::isTutorial) idSpawnpoint = idListOrder = 0;

    bool goOn = false;
    switch (GoalType::limit(GS::isFinish)) {
    // Once the last customer has come, this turns false and nothing is booked any more. NeedCusbuy
    // has to start the chain again.
    case GoalType::Limit::Customers: goOn = CountCus < GS::CUS_NUM; break;
    case GoalType::Limit::Time: goOn = true; break;
    case GoalType::Limit::None: break;
    }

    if (goOn) {
        // Here true means that at least one counter slot is free. bookArrival sets it back to
        // false.
        _checkInitCus = false;
        for (int i = 0; i < kSlots; ++i)
            if (ListOrder* s = slot(i); s && !s->checkCus) _checkInitCus = true;

        // A tutorial hold, a full counter or an open time offer puts the arrival off by a second.
        // Because this polling goes on behind the time offer, NeedTimeBuy need not book InitChar.
        if (CheckOutInitCustomer() || !_checkInitCus || isShowing(_CusBuyTime)) {
            invoke("InitChar", 1);
        } else {
            int i = std::clamp(idListOrder, 0, kSlots - 1);
            // Searches round the ring from the last slot used: starting at 2 with slots 2 and 3
            // taken, it tries 2, 3, then 0. The check above found a free slot, so the loop stops
            // on one and slot(i) below is not null.
            for (int tries = 0; tries < kSlots; ++tries, i = (i + 1) % kSlots)
                if (ListOrder* s = slot(i); s && !s->checkCus) break;
            idListOrder = i;
            arrive(*slot(i));
        }
    }

    int templates = static_cast<int>(Player.size());
    // The template moves on with each run that gets this far, including runs that merely waited,
    // so the order of customers also depends on how long the counter was full.
    _rand = _rand + 1 < templates ? _rand + 1 : 0;
}

void GameManage::arrive(ListOrder& counterSlot) {
    const std::size_t t = static_cast<std::size_t>(_rand);
    eng::GameObject* parent = Background.get();
    // Nothing has been counted or reserved yet, so the retry in a second starts afresh, with the
    // next template in line.
    if (t >= Player.size() || !Player[t] || !parent) {
        plat::Log::error("GameManage: no customer template " + std::to_string(_rand) + " or no background");
        invoke("InitChar", 1);
        return;
    }
    // Stays at the origin if the chosen spawn point is missing.
    eng::Vec3 at{};
    if (static_cast<std::size_t>(idSpawnpoint) < Spawnpoints.size())
        if (eng::GameObject* sp = Spawnpoints[static_cast<std::size_t>(idSpawnpoint)].get())
            at = sp->transform().localPosition;

    eng::GameObject* customer = engine().instantiate(Player[t], parent);
    if (customer) {
        customer->transform().localPosition = at;
        customer->transform().localEulerAngles = {};
        customer->setAsFirstSibling();
        if (auto* pc = customer->getComponent<LevelCustomer>()) {
            pc->_target = counterSlot.gameObject();
            // One-based: template 0 gives index 1.
            pc->indexCustomer = _rand + 1;
            addCustomer(pc);
        }
    }
    bookArrival(counterSlot);
}

void GameManage::bookArrival(ListOrder& counterSlot) {
    if (GoalType::isCustomerLimited(GS::isFinish)) {
        // Tested before the count goes up, so the last arrival still books one more run. With
        // CUS_NUM 3 the third customer sees 2 < 3 and books; that run then finds 3 < 3 false and
        // ends the chain.
        if (CountCus < GS::CUS_NUM) invoke("InitChar", arrivalDelay());
        ++CountCus;
        if (CountCus == GS::CUS_NUM) show(closed);
        // Reserves the slot at once, while the customer is still on the way, so that the next run
        // of InitChar does not send a second one to it.
        counterSlot.checkCus = true;
        if (LevelTopBar* bar = topBar()) {
            int toCome = GS::CUS_NUM - CountCus;
            if (eng::Text* t = bar->txtCUS_NUM.get()) t->setText(toCome);
            bar->numberCus = toCome;
            bar->updateProcess();
        }
    } else {
        invoke("InitChar", arrivalDelay());
        ++CountCus;
        counterSlot.checkCus = true;
    }
    _checkInitCus = false;
}

bool GameManage::CheckOutInitCustomer() const {
    if (TutorialState<1>::isTutorial) {
        int step = TutorialState<1>::CurrentStep;
        // The second customer waits for step 6 and the third for step 9. With other counts,
        // arrivals are held once the step has passed 9, so the first customer comes freely at the
        // start.
        bool hold = CountCus == 1 ? step != 6 : CountCus == 2 ? step != 9 : step > 9;
        if (hold) return true;
    }
    // The second tutorial holds back its second customer for as long as it runs.
    return TutorialState<2>::isTutorial && CountCus == 1;
}

void GameManage::CountDownTimer() {
    // Stops at 0, the value CheckGameOver waits for. The goal popup and the first tutorial hold
    // the clock, while the text below is still refreshed.
    if (GS::TIME_LEVEL >= 1 && !isShowing(goldPopup) && !TutorialState<1>::isTutorial) --GS::TIME_LEVEL;
    if (LevelTopBar* bar = topBar())
        if (eng::Text* t = bar->txtTimer.get()) t->setText(GS::TIME_LEVEL);
}

void GameManage::update() {
    coutTimeCombo += engine().time().deltaTime;
    CheckGameOver();
}

void GameManage::RemoveCustomer() {
    // Goes through the customers found in the scene rather than customers_, so those that were not
    // added through addCustomer are asked to leave as well.
    for (LevelCustomer* pc : engine().findObjectsOfType<LevelCustomer>()) pc->RemoveCharacter();
}

void GameManage::RemoveAllCoin() {
    for (int i = 0; i < kSlots && i < static_cast<int>(coins.size()); ++i) {
        const auto& pile = coins[static_cast<std::size_t>(i)];
        // Hidden piles are skipped, so the collect runs just for coins lying on the counter.
        if (!isShowing(pile)) continue;
        // The pile's own collect, as its 5 s call would run it (CoinsEffect.DestroyCoins).
        pile->sendMessage("DestroyCoins");
    }
}

// ---- Goal check, offers, pause ----

void GameManage::addCustomer(LevelCustomer* customer) {
    // Destroyed customers are dropped at each arrival, which keeps the list short for the check
    // that runs every frame.
    std::erase_if(customers_, [](const eng::Ref<LevelCustomer>& c) { return !c; });
    if (customer) customers_.emplace_back(customer);
}

bool GameManage::counterBusy() const {
    for (const auto& ref : customers_) {
        const LevelCustomer* pc = ref.get();
        if (!pc || !pc->isActiveAndEnabled()) continue;
        float x = pc->transform().localPosition.x;
        // The bounds are exclusive: a customer at 699 keeps the level waiting, one at 700 or -700
        // counts as gone.
        if (x > -kCounterZone && x < kCounterZone) return true;
    }
    for (int i = 0; i < kSlots && i < static_cast<int>(coins.size()); ++i)
        if (isShowing(coins[static_cast<std::size_t>(i)])) return true;
    return false;
}

bool GameManage::ruleBroken() const {
    int r = RestaurantProfile::restaurantOf(GS::Num_Levels);
    // Stays null for a goal without a rule, or when GoalRules has no flag for the restaurant; both
    // read as not broken.
    const bool* flag = nullptr;
    switch (GoalType::rule(GS::isFinish)) {
    case GoalType::Rule::NoCustomerLeft: flag = &LevelCustomer::hungry; break;
    case GoalType::Rule::NoItemBurn: flag = GoalRules::burnFlag(r); break;
    case GoalType::Rule::NoBin: flag = GoalRules::binFlag(r); break;
    case GoalType::Rule::None: break;
    }
    return flag && *flag;
}

void GameManage::standDown() {
    // The flag stops the goal check in update, and cancelling the booked calls stops the arrivals
    // and the clock. Both are needed, because update does not run through a booking.
    stoodDown_ = true;
    cancelInvoke();
}

void GameManage::CheckGameOver() {
    if (levelWon() || stoodDown_) return;
    const int type = GS::isFinish;
    const GoalType::Limit limit = GoalType::limit(type);
    if (limit == GoalType::Limit::None) return;
    // Comes before the rule check, so on a customer-limited level a broken rule ends the game when
    // the counter has emptied, and on a timed level at once. Waiting for the piles also lets their
    // coins be collected before the goal is judged.
    if (limit == GoalType::Limit::Customers && counterBusy()) return;

    if (ruleBroken()) {
        show(_gameLose);
        return;
    }

    // The first star is the pass mark, and reaching it exactly is enough: 100 of 100 wins.
    const bool reached = goalCounter(type) >= GS::STAR1;
    if (limit == GoalType::Limit::Customers) {
        // An empty counter alone is not the end, since more customers may be on their way.
        // num_customer has to match CUS_NUM exactly.
        if (_StateGame || num_customer != GS::CUS_NUM) return;
        if (!reached) {
            show(_CusBuy);
        } else {
            show(_gameWin);
        }
        _StateGame = true;
    } else {
        if (_StateGame || GS::TIME_LEVEL != 0) return;
        if (!reached) {
            show(_CusBuyTime);
            // Without this latch the time, still at 0, would open the offer again on each
            // following frame.
            _StateGame = true;
            RemoveCustomer();
        } else {
            // Coins still on the counter are collected before the win screen opens. GameWin banks
            // Current_Coins later, so they must be in by then.
            RemoveAllCoin();
            show(_gameWin);
            _StateGame = true;
        }
    }
}

void GameManage::NeedCusbuy() {
    buttonClick();
    // Too few gems leaves the offer open and changes nothing but the click already played.
    if (GameConstan::GetGem() < kOfferPrice) return;
    _StateGame = false;
    // Three more customers, counted from zero again, so the goal check waits for num_customer to
    // reach 3. The coins, hearts and dishes already earned are kept and count towards the same
    // goal.
    GS::CUS_NUM = 3;
    num_customer = 0;
    CountCus = 0;
    idSpawnpoint = 0;
    if (LevelTopBar* bar = topBar())
        if (eng::Text* t = bar->txtCUS_NUM.get()) t->setText(GS::CUS_NUM);
    // The chain of arrivals ended with the last customer, so it is booked anew here.
    invoke("InitChar", 1);
    GameConstan::AddGem(-kOfferPrice);
    hide(_CusBuy);
    resumeMusic();
    GS::_gameState = GameState::isPlaying;
}

void GameManage::NeedTimeBuy() {
    buttonClick();
    if (GameConstan::GetGem() < GameConstan::gem_buyTime) return;
    _StateGame = false;
    // Set together with clearing _StateGame: with the time still at 0 the next check would open
    // the offer again.
    GS::TIME_LEVEL = 30;
    if (LevelTopBar* bar = topBar()) bar->updateProcessTimer();
    CountCus = 0;
    GameConstan::AddGem(-GameConstan::gem_buyTime);
    hide(_CusBuyTime);
    resumeMusic();
    GS::_gameState = GameState::isPlaying;
}

void GameManage::GameOver() { show(_gameLose); }

void GameManage::toggleTimeScale() {
    eng::Time& time = engine().time();
    // settime mirrors the time scale: 0 while time runs, 1 while it stands.
    if (settime == 0) {
        time.timeScale = 0;
        settime = 1;
    } else {
        time.timeScale = 1;
        settime = 0;
    }
}

void GameManage::PauseGame() {
    buttonClick();
    // Refused while the goal popup shows: a pause then would stop the kitchen with no pause popup to leave it.
    if (isShowing(goldPopup)) return;
    GS::_gameState = GameState::isPause;
    toggleTimeScale();
    engine().time().timeScale = 0;
    show(popupPause);
    copyRemoteValue(remoteConfiguration(), GameConstan::AdsOnPause);
}

// Uses the same toggle as PauseGame, so time runs again provided settime is 1. The popup and
// _gameState are not touched here.
void GameManage::ResumeGame() { toggleTimeScale(); }

void GameManage::toggleMusic() {
    eng::GameObject* button = popupPause ? popupPause->find("ButtonSound") : nullptr;
    eng::Image* image = button ? button->getComponent<eng::Image>() : nullptr;
    // The music object's own active state is the setting, with no separate flag. A missing popup
    // or button skips the picture, and the music is still switched.
    bool playing = isShowing(backgroundMusic);
    if (image) image->sprite = engine().resources().sprite(playing ? "sound-btn-on" : "sound-btn-off");
    if (playing) {
        hide(backgroundMusic);
    } else {
        show(backgroundMusic);
    }
}

void GameManage::QuitMission() { hide(_gameMission); }

// ---- Post-level flow and rating cadence ----

void GameManage::GameWin() {
    // The continue path banks the level's coins once; a second tap or a late popup close finds it done.
    if (coinsBanked) return;
    const int n = GS::Num_Levels;
    const int shown = store().getInt(GameConstan::is_show_congrast, 0);

    struct Congratulation {
        int level;
        void (GameManage::*open)();
    };
    static constexpr std::array<Congratulation, 6> congratulations{{
        {30, &GameManage::showCongratualation},
        {70, &GameManage::showCongratualation2},
        {120, &GameManage::showCongratualation3},
        {160, &GameManage::showCongratualation4},
        {200, &GameManage::showCongratualation5},
        {240, &GameManage::showCongratualation6},
    }};
    for (int k = 0; k < 6; ++k) {
        const Congratulation& c = congratulations[static_cast<std::size_t>(k)];
        // Each popup needs its level and exactly k popups shown before it. On level 70 with 1
        // stored, the second opens and stores 2, so the next GameWin call on that level gets past
        // the table. With 0 stored, level 70 opens none.
        if (n == c.level && shown == k) {
            (this->*c.open)();
            buttonClick();
            return;
        }
    }

    if (hasRate) {
        // Cleared before the popup opens, so the next GameWin call goes on to bank the coins
        // instead of asking again.
        hasRate = false;
        ShowRatePopUp();
        buttonClick();
        return;
    }

    if (eng::GameObject* won = _gameWin.get())
        if (auto* audio = won->getComponent<eng::AudioSource>()) {
            audio->setClip(engine().resources().clip(LoadingAnimation::sound));
            audio->play();
        }
    if (GS::_gameState == GameState::isGameover) GS::_gameState = GameState::isPlaying;
    _StateGame = false;
    GameConstan::IsGameWin = false;
    GameConstan::AddCoin(GS::Current_Coins);
    // Also makes levelWon true from here on, even if the win screen is hidden while the map loads.
    coinsBanked = true;
    SceneLoading::loadingDay(*this, gameObject()->root(), GameConstan::time_run_animation_loading,
                             n <= 160 ? GameConstan::id_scene_map : GameConstan::id_scene_map2,
                             SceneLoading::TimeLoad::Set5);
}

void GameManage::openPopup(std::string_view path) {
    eng::GameObject* popup = engine().resources().instantiate(path, gameObject());
    if (!popup) return;
    // Position and scale are reset after parenting, so the popup sits at this object's origin
    // whatever the prefab holds.
    popup->transform().localPosition = {0, 0, 0};
    popup->transform().localScale = eng::Vec3::one();
    popup->setActive(true);
}

void GameManage::showCongratualation() {
    openPopup("Prefab/Congratualation");
    // The stored number is how many of these popups have been shown, which GameWin compares with
    // the table index. After the sixth it is 6 and matches no entry.
    store().setInt(GameConstan::is_show_congrast, 1);
}
void GameManage::showCongratualation2() {
    openPopup("Prefab/Congratualation2");
    store().setInt(GameConstan::is_show_congrast, 2);
}
void GameManage::showCongratualation3() {
    openPopup("Prefab/Congratualation3");
    store().setInt(GameConstan::is_show_congrast, 3);
}
void GameManage::showCongratualation4() {
    openPopup("Prefab/Congratualation4");
    store().setInt(GameConstan::is_show_congrast, 4);
}
void GameManage::showCongratualation5() {
    openPopup("Prefab/Congratualation5");
    store().setInt(GameConstan::is_show_congrast, 5);
}
void GameManage::showCongratualation6() {
    openPopup("Prefab/Congratualation6");
    store().setInt(GameConstan::is_show_congrast, 6);
}

void GameManage::ShowRatePopUp() { openPopup("Prefab/Rating"); }
void GameManage::showRateStand() { ShowRatePopUp(); }
// Just a request: the popup opens at the next GameWin call that is not taken up by a
// congratulation.
void GameManage::ShowRate() { hasRate = true; }

void GameManage::showRateCouter(int numberGameover) {
    const plat::PlistDict config = remoteConfiguration();
    // A player who has already rated leaves before the remote values are copied to the store.
    if (store().hasKey(GameConstan::KEY_ALREADY_RATE_GAME)) {
        plat::Log::info("i'm rated this game");
        return;
    }
    for (std::string_view key : {GameConstan::rateCounter1, GameConstan::rateCounter2, GameConstan::CanRate_,
                                 GameConstan::RateSystem})
        copyRemoteValue(config, key);
    const std::string rateSystem = plat::PropertyList::textOf(config, GameConstan::RateSystem);
    plat::Log::info("RateSystem ======== " + rateSystem);
    copyRemoteValue(config, GameConstan::rateText);
    copyRemoteValue(config, GameConstan::rateTextStand);

    // The comparison is exact, so a missing value or "yes" in small letters ends it here, after
    // the texts above have been stored.
    if (plat::PropertyList::textOf(config, GameConstan::CanRate_) != "YES") return;

    // A cadence that is missing, not a number or not positive is never due.
    const auto c1 = positiveCount(config, GameConstan::rateCounter1);
    const auto c2 = positiveCount(config, GameConstan::rateCounter2);
    bool due = false;
    if (c1 && c2) {
        const std::int64_t n = numberGameover;
        // Up to twice c1 the popup is due at multiples of c1, then every c2 games counted from c1.
        // With c1 = 3 and c2 = 5 that is 3 and 6, then 8, 13 and 18.
        due = (n >= 1 && n <= 2 * *c1) ? n % *c1 == 0 : (n - *c1) % *c2 == 0;
    }
    if (due) {
        // A value that is neither ON nor OFF leaves the earlier choice of showRateStand in place.
        if (rateSystem == GameConstan::KEY_PLIST_ON) RatingManager::showRateStand = false;
        if (rateSystem == GameConstan::KEY_PLIST_OFF) RatingManager::showRateStand = true;
        hasRate = true;
    } else {
        showSbrOrAds(store().getInt(GameConstan::KEY_INDEX_GAME_LOST, 0) +
                     store().getInt(GameConstan::KEY_INDEX_GAME_WIN, 0));
    }
}

void GameManage::showSbrOrAds(int) {}
void GameManage::ShowAdsLoading() {}

// ---- Calls by name ----

bool GameManage::call(std::string_view method, const eng::Arg& arg) {
    // Built once, on the first call. The texts must match those passed to invoke, so renaming
    // InitChar or CountDownTimer means changing its bookings too. Names not listed go on to
    // Component::call.
    static const eng::MethodTable<GameManage> table{
        {"InitChar", &GameManage::InitChar},
        {"CountDownTimer", &GameManage::CountDownTimer},
        {"NeedCusbuy", &GameManage::NeedCusbuy},
        {"NeedTimeBuy", &GameManage::NeedTimeBuy},
        {"GameOver", &GameManage::GameOver},
        {"PauseGame", &GameManage::PauseGame},
        {"ResumeGame", &GameManage::ResumeGame},
        {"toggleMusic", &GameManage::toggleMusic},
        {"QuitMission", &GameManage::QuitMission},
        {"GameWin", &GameManage::GameWin},
        {"showRateStand", &GameManage::showRateStand},
        {"ShowRate", &GameManage::ShowRate},
        {"showRateCouter", &GameManage::showRateCouter},
        {"showSbrOrAds", &GameManage::showSbrOrAds},
        {"ShowAdsLoading", &GameManage::ShowAdsLoading},
    };
    return table.call(*this, method, arg) || Component::call(method, arg);
}

void GameManage::remapRefs(eng::RefRemap& r) {
    // The loops are split by type: images, objects, lists of objects, lists of images. A new
    // reference member belongs in the matching list. customers_ is absent, being filled as
    // customers arrive.
    for (auto* img : {&Item1, &Item2, &Item3, &Item4, &Item5, &Item6, &Item7, &Item8, &Item9, &Item10}) r(*img);
    for (auto* o : {&Coke1, &Coke2, &Coke3, &ClockMachine, &Soda, &ClockCoke, &RecycleBin, &Background, &closed,
                    &_gameWin, &_gameLose, &_CusBuy, &_CusBuyTime, &goldPopup, &popupPause, &backgroundMusic,
                    &_gameMission})
        r(*o);
    for (auto* l : {&Round_Pan, &Clock_Round, &Square_Pan, &Clock_Square, &ListDish_Bugger, &ListDish_Hotdog, &Fried,
                    &ClockCokeUp1, &ClockCokeUp2, &Spawnpoints, &ListOrders, &coins})
        r(*l);
    for (auto* l : {&Meat, &Sausage, &Bugger, &Hotdog}) r(*l);
    r(_textMissionDone);
}
