// The emoji popup: a random face, a springy scale-in, a slow rise, gone after 3 s.
#include "level/ExpressionsController.h"

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "level/GoalType.h"
#include "level/LevelTopBar.h"

// Shows one of three faces, scales it in, then lets it rise until the object is destroyed. awake
// picks the face, start begins the scale tween and books the destruction, and the end of the tween
// calls moveUp by name through call. CaculatorCoins stands apart from that path: it adds
// expressions to the shared totals in GameSetting and updates the top bar.
void ExpressionsController::awake() {
    int pick = eng::Engine::get().random().range(1, 4);
    if (auto* image = ExpressImage.get()) image->sprite = pick == 1 ? sprite1 : pick == 2 ? sprite2 : sprite3;
}

void ExpressionsController::start() {
    eng::Tween::scale(gameObject(), {0.9f, 0.9f, 0.9f}, 0)
        .setSpeed(1)
        .setEase(eng::Ease::OutElastic)
        .setOnComplete(this, "moveUp");
    if (auto* t = numberCoinText.get()) t->setText("");
    eng::Engine::get().destroy(gameObject(), 3);
}

// The rise is set to take 4 s, but start has booked the destruction after 3 s, so the object goes
// before the tween ends.
void ExpressionsController::moveUp() { eng::Tween::moveLocalY(gameObject(), 500, 4); }

void ExpressionsController::disableExpressions() {
    if (auto* image = ExpressImage.get()) image->setEnabled(false);
}

void ExpressionsController::CaculatorCoins() {
    using GS = GameSetting;
    const int goal = GS::isFinish;
    if (GoalType::counter(goal) == GoalType::Counter::None) return;
    GS::Current_Coins += expressions;
    GS::Current_XP += expressions;
    // The totals are already raised at this point, so a goal of another kind or a missing top bar
    // skips just the display.
    LevelTopBar* bar = LevelTopBar::plugged.get();
    if (!GoalType::isCoinGoal(goal) || !bar) return;

    const int coins = GS::Current_Coins;
    eng::Image* star = nullptr;
    // With thresholds 100, 200 and 300, a total of 150 picks imgStar1, 200 picks imgStar2, and a
    // total below 100 picks no star.
    if (coins >= GS::STAR1 && coins < GS::STAR2) star = bar->imgStar1.get();
    else if (coins >= GS::STAR2 && coins < GS::STAR3) star = bar->imgStar2.get();
    else if (coins >= GS::STAR3) star = bar->imgStar3.get();
    if (star) {
        auto& engine = eng::Engine::get();
        eng::GameObject* mark = star->gameObject();
        star->sprite = engine.resources().sprite("StarFull");
        eng::Tween::shake(mark, 25, 0.75f);
        const eng::Vec3 size = mark->transform().localScale;
        // The delay equals the length of the shake, so the star shrinks from 1.75 times its size
        // back to that size once the shake is over.
        eng::Tween::scale(mark, size, 0.5f).setDelay(0.75f).setFrom(size * 1.75f);
        if (auto* burst = engine.resources().instantiate("StarPartical", mark))
            burst->transform().localPosition = {0, 0, 0};
    }
    if (auto* text = bar->txtCoins.get()) text->setText(std::to_string(coins) + "/" + std::to_string(GS::STAR1));
    // A third-star threshold of 0 or less: the bar is full.
    if (auto* fill = bar->imgCoin.get())
        fill->setFillAmount(GS::STAR3 > 0 ? static_cast<float>(coins) / static_cast<float>(GS::STAR3) : 1.0f);
}

bool ExpressionsController::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<ExpressionsController> table{
        {"moveUp", &ExpressionsController::moveUp},
        {"disableExpressions", &ExpressionsController::disableExpressions},
        {"CaculatorCoins", &ExpressionsController::CaculatorCoins},
    };
    return table.call(*this, method, arg) || Component::call(method, arg);
}
