// The mechanics the station controllers and cook clocks of every kitchen share.
#include "stations/StationKit.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "dishes/ServingCode.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/GameManage.h"
#include "level/GoalRules.h"
#include "level/GoalType.h"
#include "level/LevelTopBar.h"
#include "level/StateRegistry.h"

using GS = GameSetting;

// The tag search runs only while `cache` is empty. When the tagged object or its GameManage is
// absent the cache stays empty, so the call gives nullptr and the next call searches again;
// callers must be ready for nullptr.
GameManage* StationKit::manage(eng::Ref<GameManage>& cache) {
    if (!cache) {
        if (auto* o = eng::Engine::get().findWithTag("GameController")) cache = o->getComponent<GameManage>();
    }
    return cache.get();
}

std::optional<int> StationKit::firstFit(const StateRegistry& registry, std::string_view prefix, int owned,
                                        std::size_t listLength, int wanted) {
    // The smaller bound wins: with 3 owned and a list of 2, only slots 0 and 1 are tested. A slot
    // that comes back is therefore a valid index into the list whose length was passed, and an
    // owned count of 0 or less tests nothing.
    const int n = std::min(owned, static_cast<int>(listLength));
    for (int i = 0; i < n; ++i)
        if (registry.is(key(prefix, i), wanted)) return i;
    return std::nullopt;
}

void StationKit::popIn(eng::GameObject* clock, bool fromZero) {
    if (!clock) return;
    if (fromZero) clock->transform().localScale = eng::Vec3{0, 0, 0};
    eng::Tween::scale(clock, eng::Vec3::one(), 0.2f).setEase(eng::Ease::InBack);
}

void StationKit::platePop(eng::GameObject* plate) {
    if (!plate) return;
    // The second tween starts 0.3 s later, so the callback keeps a Ref instead of the raw pointer
    // and skips the settling when the Ref no longer yields a plate.
    eng::Ref<eng::GameObject> target(plate);
    eng::Tween::scale(plate, {1.2f, 1.1f, 1}, 0.3f).setEase(eng::Ease::InBack).setOnComplete([target] {
        if (eng::GameObject* p = target.get()) eng::Tween::scale(p, eng::Vec3::one(), 0.3f).setEase(eng::Ease::OutBack);
    });
}

namespace {

eng::GameObject* smokeUnder(eng::GameObject* food, std::string_view path) {
    if (!food) return nullptr;
    // clearPan, emptyBurntPan and TimeCooking::burnFood find these copies by the template name
    // followed by "(Clone)", so renaming a template means changing those lookups too.
    eng::GameObject* smoke = eng::Engine::get().resources().instantiate(path, food);
    if (!smoke) return nullptr;
    smoke->transform().localPosition = {};
    smoke->transform().localScale = eng::Vec3::one();
    return smoke;
}

}  // namespace

void StationKit::addCookingSmoke(eng::GameObject* food) { smokeUnder(food, "cookingSmoke"); }

void StationKit::addBurnSmoke(eng::GameObject* food, std::string_view loop) {
    // An empty loop name gives a silent smoke; the smoke itself appears either way.
    if (eng::GameObject* smoke = smokeUnder(food, "burnSmoke"); smoke && !loop.empty()) {
        SoundManager::PlayLoopSound(smoke, loop);
        // A kitchen sound: the won screen mutes it.
        if (auto* source = smoke->getComponent<eng::AudioSource>()) source->setOutputToMixer(true);
    }
}

void StationKit::destroyChild(eng::GameObject* parent, std::string_view path) {
    if (eng::GameObject* o = parent ? parent->find(path) : nullptr) eng::Engine::get().destroy(o);
}

void StationKit::setSprite(eng::Image* image, const std::string& path) {
    if (image) image->sprite = eng::Engine::get().resources().sprite(path);
}

float StationKit::cookTime(float seconds) { return GameConstan::fastCooking ? seconds * 0.5f : seconds; }
// Integer division drops the remainder: 5 becomes 2 where the float overload gives 2.5, and 1
// becomes 0.
int StationKit::cookTime(int seconds) { return GameConstan::fastCooking ? seconds / 2 : seconds; }
float StationKit::drinkTime() { return cookTime(GS::TimeSoda); }

void StationKit::setServingCode(eng::GameObject* station, int code) {
    if (auto* serving = station ? station->getComponent<ServingCode>() : nullptr) serving->idFood = code;
}

void StationKit::freeEntry(StateRegistry& registry, const std::string& key) {
    // 0 is the free state that startPan and machineHasRoom search for, so the slot can be taken
    // again from here on.
    if (registry.has(key)) registry.set(key, 0);
}

namespace {

eng::GameObject* objectOf(eng::Image* image) { return image ? image->gameObject() : nullptr; }

}  // namespace

eng::GameObject* StationKit::startPan(GameManage& m, bool round, const std::string& sprite, bool popFromZero) {
    auto& food = round ? m.Meat : m.Sausage;
    auto& clocks = round ? m.Clock_Round : m.Clock_Square;
    StateRegistry& pans = round ? m.SetState_Round_Pan : m.SetState_Square_Pan;
    const char* prefix = round ? "Meat" : "Sausage";
    // Pictures and clocks are parallel lists with one index per pan. Bounding the search by the
    // shorter one keeps the slot inside both; a single empty reference in either is still
    // tolerated, because the helpers below accept nullptr.
    auto i = firstFit(pans, prefix, round ? GS::Round_Pan_Num : GS::Square_Pan_Num,
                      std::min(food.size(), clocks.size()), 0);
    if (!i) return nullptr;

    // The entry is taken in the same call that finds it, so the next startPan on this line moves
    // on to another pan.
    pans.set(key(prefix, *i), 1);
    eng::Image* picture = at(food, *i);
    show(objectOf(picture), true);
    addCookingSmoke(objectOf(picture));
    setSprite(picture, sprite);
    eng::GameObject* clock = at(clocks, *i);
    show(clock, true);
    popIn(clock, popFromZero);
    return clock;
}

bool StationKit::panHoldsFood(const GameManage& m, bool round, int slot) {
    const StateRegistry& pans = round ? m.SetState_Round_Pan : m.SetState_Square_Pan;
    // An absent entry counts as an empty pan, just like 0; every other state counts as food.
    const std::optional<int> state = pans.get(key(round ? "Meat" : "Sausage", slot));
    return state && *state != 0;
}

// Only the cooking smoke is removed here, so this suits food that has not burnt. Burnt food leaves
// through emptyBurntPan, which removes the burn smoke and takes the penalty.
void StationKit::clearPan(GameManage& m, bool round, int slot) {
    eng::GameObject* food = objectOf(at(round ? m.Meat : m.Sausage, slot));
    show(at(round ? m.Clock_Round : m.Clock_Square, slot), false);
    destroyChild(food, "cookingSmoke(Clone)");
    freeEntry(round ? m.SetState_Round_Pan : m.SetState_Square_Pan, key(round ? "Meat" : "Sausage", slot));
    show(food, false);
}

eng::GameObject* StationKit::advancePlate(GameManage& m, bool firstLine, int from, int to, const std::string& sprite) {
    auto& plates = firstLine ? m.ListDish_Bugger : m.ListDish_Hotdog;
    auto& dishes = firstLine ? m.Bugger : m.Hotdog;
    StateRegistry& entries = firstLine ? m.SetState_ListDish_Bugger : m.SetState_ListDish_Hotdog;
    const char* prefix = firstLine ? "Bugger" : "Hotdog";
    // `from` and `to` are dish states, and the lowest matching slot wins: if slots 0 and 2 both
    // hold `from`, slot 0 advances first and a second call with the same arguments reaches slot 2,
    // provided `to` differs from `from`.
    auto i = firstFit(entries, prefix, firstLine ? GS::Dish_Bugger_Num : GS::Dish_Hotdog_Num,
                      std::min(plates.size(), dishes.size()), from);
    if (!i) return nullptr;
    entries.set(key(prefix, *i), to);
    eng::Image* dish = at(dishes, *i);
    show(objectOf(dish), true);
    setSprite(dish, sprite);
    return at(plates, *i);
}

// Only animation and sounds: the coins and the goal rules are separate steps, in binPenalty and
// noBinRule.
void StationKit::binEffects(GameManage& m) {
    openBin(m);
    SoundManager::instance()->SoundRecycleBin();
    SoundManager::instance()->Sound_TapFood();
}

void StationKit::emptyBurntPan(GameManage& m, bool round, int slot, eng::GameObject* pan, std::string_view child) {
    // The smoke hangs under the level controller's food picture for this slot, while the child
    // hidden below is looked up from the pan station, so `slot` and `pan` must mean the same pan.
    destroyChild(objectOf(at(round ? m.Meat : m.Sausage, slot)), "burnSmoke(Clone)");
    binPenalty();
    show(pan ? pan->find(child) : nullptr, false);
    freeEntry(round ? m.SetState_Round_Pan : m.SetState_Square_Pan, key(round ? "Meat" : "Sausage", slot));
}

eng::GameObject* StationKit::startMachine(GameManage& m) {
    // The machine is marked busy even when the scene has no clock; the result is then nullptr,
    // which the caller must check before setting a cook time.
    m.StateMachine.set("Machine", 1);
    eng::GameObject* clock = m.ClockMachine.get();
    show(clock, true);
    // The smoke is reached through the clock's parent, so this path depends on how the scene nests
    // the clock and the machine.
    if (eng::GameObject* machine = clock ? clock->parent() : nullptr) show(machine->find("Machine/cookingSmoke"), true);
    return clock;
}

void StationKit::openBin(GameManage& m) {
    if (eng::GameObject* bin = m.RecycleBin.get())
        if (auto* animator = bin->getComponent<eng::Animator>()) animator->setTrigger("Open");
}

void StationKit::binPenalty() {
    // With 3 coins and a penalty of 5 the level's coins stop at 0, not -2. They drop even when
    // there is no top bar; only the display steps below are skipped then.
    GS::Current_Coins = std::max(0, GS::Current_Coins - GameConstan::coinRecycleBin);
    LevelTopBar* bar = LevelTopBar::plugged.get();
    if (bar) bar->updateProcessXP(-GameConstan::coinRecycleBin);
    if (bar && bar->txtCoins && GoalType::isCoinGoal(GS::isFinish))
        bar->txtCoins->setText(std::to_string(GS::Current_Coins) + "/" + std::to_string(GS::STAR1));
}

// Both rule checks end here, so errorPlay is already set when the lose screen is activated.
void StationKit::loseLevel(GameManage& m) {
    GoalRules::errorPlay = true;
    show(m._gameLose, true);
}

void StationKit::noBinRule(GameManage& m, bool& itemsRecycleBin) {
    // The flag is raised whatever the level's goal is; only the immediate loss depends on the
    // rule.
    itemsRecycleBin = true;
    if (GoalType::rule(GS::isFinish) == GoalType::Rule::NoBin) loseLevel(m);
}

// Unlike noBinRule this raises no flag: the caller sets its class's isBurnt itself, as
// TimeCooking::burnFood does.
void StationKit::burnRule(GameManage& m) {
    if (GoalType::rule(GS::isFinish) == GoalType::Rule::NoItemBurn) loseLevel(m);
}

// One empty slot is enough, even though machineSlots counts more for a finished run: at level 3
// with slots 0 and 1 full and slot 2 empty the machine may start. An absent entry is not an empty
// slot.
bool StationKit::machineHasRoom(const StateRegistry& sides, int machineLevel) {
    if (machineLevel < 1 || machineLevel > 3) return false;
    for (int i = 0; i < machineLevel; ++i)
        if (sides.is(key("Fried", i), 0)) return true;
    return false;
}
