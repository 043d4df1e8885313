// Collecting a coin pile: the coin flight, the freed counter slot, the "+N" label and the tip.
#include "level/CoinsEffect.h"

#include <string>

#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "level/BonusController.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/LevelTopBar.h"
#include "level/ListOrder.h"
#include "level/StarEffect.h"
#include "level/TutorialState.h"

GameManage* CoinsEffect::Manage() {
    if (!_manage) {
        if (auto* o = eng::Engine::get().findWithTag("GameController")) _manage = o->getComponent<GameManage>();
    }
    return _manage.get();
}

void CoinsEffect::onEnable() {
    // During the restaurant-1 tutorial a pile waits for its tap.
    waitsForLesson_ = TutorialState<1>::isTutorial;
    if (!waitsForLesson_) invoke("DestroyCoins", kCollectAfter);
}

void CoinsEffect::update() {
    // Once the lesson is over, a pile that waited for it goes by itself as any other does.
    if (!waitsForLesson_ || TutorialState<1>::isTutorial) return;
    waitsForLesson_ = false;
    invoke("DestroyCoins", kCollectAfter);
}

void CoinsEffect::onPointerDown(const eng::PointerEvent& e) {
    eng::Vec3 world = eng::Camera::mainView().screenToWorld({e.position.x, e.position.y, 0});
    world.z = 0;
    ClickCoin(world);
}

eng::GameObject* CoinsEffect::sendFlight(const eng::Vec3* touch) {
    GameManage* m = Manage();
    eng::GameObject* under = m ? m->gameObject() : nullptr;
    auto& engine = eng::Engine::get();
    eng::GameObject* flight = touch ? engine.instantiate(StarEffect, {touch->x, touch->y, 0}, under)
                                    : engine.instantiate(StarEffect, under);
    if (!flight) return nullptr;
    // The flight always starts at the pile.
    flight->transform().setPosition(transform().position());
    flight->transform().localScale = eng::Vec3::one();
    if (auto* first = flight->child(0)) {
        if (auto* star = first->getComponent<::StarEffect>()) star->_target = Topbar.get();
    }
    // A flight saved hidden is shown now that it knows its target; a shown one sets off on its first frame.
    flight->setActive(true);
    return flight;
}

void CoinsEffect::freeSlot() {
    GameManage* m = Manage();
    if (ListOrder* slot = m ? m->slot(id) : nullptr) slot->checkCus = false;
}

void CoinsEffect::ClickCoin(eng::Vec3 position) {
    sendFlight(&position);
    gameObject()->setActive(false);
    freeSlot();
    if (auto* sound = SoundManager::instance()) sound->Sound_cash();
    cancelInvoke();
    waitsForLesson_ = false;
    AddCoinTopbar();
}

void CoinsEffect::DestroyCoins() {
    sendFlight(nullptr);
    AddCoinTopbar();
    gameObject()->setActive(false);
    freeSlot();
    cancelInvoke();
    waitsForLesson_ = false;
}

void CoinsEffect::AddCoinTopbar() {
    eng::GameObject* parent = gameObject()->parent();
    if (auto* label = eng::Engine::get().resources().instantiate("Prefab/Bonus", parent)) {
        label->transform().localPosition = transform().localPosition;
        label->transform().localScale = eng::Vec3::one();
        if (auto* text = label->getComponent<BonusController>()) text->setText("+" + std::to_string(bonus));
        label->setActive(true);
    }
    // Every goal type pays; only the coin goals redraw their progress.
    const int goal = GameSetting::isFinish;
    if (GoalType::counter(goal) == GoalType::Counter::None) return;
    GameSetting::Current_Coins += bonus;
    LevelTopBar* bar = LevelTopBar::plugged.get();
    if (bar && GoalType::isCoinGoal(goal)) bar->updateProgressCoin();
    if (bar) bar->updateProcessXP(bonus);
}

bool CoinsEffect::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<CoinsEffect> table{
        {"DestroyCoins", &CoinsEffect::DestroyCoins},
        {"AddCoinTopbar", &CoinsEffect::AddCoinTopbar},
    };
    return table.call(*this, method, arg) || Component::call(method, arg);
}
