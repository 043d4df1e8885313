// The mechanics the station controllers and cook clocks of every kitchen share.
#include "stations/StationKit.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "hud/GameLost.h"
#include "hud/TopBar.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/StateRegistry.h"

using GS = GameSetting;

GameManage* StationKit::manage(eng::Ref<GameManage>& cache) {
    if (!cache) {
        if (auto* o = eng::Engine::get().findWithTag("GameController")) cache = o->getComponent<GameManage>();
    }
    return cache.get();
}

std::optional<int> StationKit::firstFit(const StateRegistry& registry, std::string_view prefix, int owned,
                                        std::size_t listLength, int wanted) {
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
    eng::Ref<eng::GameObject> target(plate);
    eng::Tween::scale(plate, {1.2f, 1.1f, 1}, 0.3f).setEase(eng::Ease::InBack).setOnComplete([target] {
        if (eng::GameObject* p = target.get()) eng::Tween::scale(p, eng::Vec3::one(), 0.3f).setEase(eng::Ease::OutBack);
    });
}

namespace {

eng::GameObject* smokeUnder(eng::GameObject* food, std::string_view path) {
    if (!food) return nullptr;
    eng::GameObject* smoke = eng::Engine::get().resources().instantiate(path, food);
    if (!smoke) return nullptr;
    smoke->transform().localPosition = {};
    smoke->transform().localScale = eng::Vec3::one();
    return smoke;
}

}  // namespace

void StationKit::addCookingSmoke(eng::GameObject* food) { smokeUnder(food, "cookingSmoke"); }

void StationKit::addBurnSmoke(eng::GameObject* food, std::string_view loop) {
    if (eng::GameObject* smoke = smokeUnder(food, "burnSmoke"); smoke && !loop.empty())
        SoundManager::PlayLoopSound(smoke, loop);
}

void StationKit::destroyChild(eng::GameObject* parent, std::string_view path) {
    if (eng::GameObject* o = parent ? parent->find(path) : nullptr) eng::Engine::get().destroy(o);
}

void StationKit::setSprite(eng::Image* image, const std::string& path) {
    if (image) image->sprite = eng::Engine::get().resources().sprite(path);
}

float StationKit::cookTime(float seconds) { return GameConstan::fastCooking ? seconds * 0.5f : seconds; }
int StationKit::cookTime(int seconds) { return GameConstan::fastCooking ? seconds / 2 : seconds; }
float StationKit::drinkTime() { return cookTime(GS::TimeSoda); }

void StationKit::openBin(GameManage& m) {
    if (eng::GameObject* bin = m.RecycleBin.get())
        if (auto* animator = bin->getComponent<eng::Animator>()) animator->setTrigger("Open");
}

void StationKit::binPenalty() {
    GS::Current_Coins = std::max(0, GS::Current_Coins - GameConstan::coinRecycleBin);
    TopBar* bar = TopBar::instance.get();
    if (bar) bar->updateProcessXP(-GameConstan::coinRecycleBin);
    if (bar && bar->txtCoins && GoalType::isCoinGoal(GS::isFinish))
        bar->txtCoins->setText(std::to_string(GS::Current_Coins) + "/" + std::to_string(GS::STAR1));
}

void StationKit::loseLevel(GameManage& m) {
    GameLost::errorPlay = true;
    show(m._gameLose, true);
}

void StationKit::noBinRule(GameManage& m, bool& itemsRecycleBin) {
    itemsRecycleBin = true;
    if (GoalType::rule(GS::isFinish) == GoalType::Rule::NoBin) loseLevel(m);
}

void StationKit::burnRule(GameManage& m) {
    if (GoalType::rule(GS::isFinish) == GoalType::Rule::NoItemBurn) loseLevel(m);
}

bool StationKit::machineHasRoom(const StateRegistry& sides, int machineLevel) {
    if (machineLevel < 1 || machineLevel > 3) return false;
    for (int i = 0; i < machineLevel; ++i)
        if (sides.is(key("Fried", i), 0)) return true;
    return false;
}
