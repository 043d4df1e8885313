// The level top bar's bars and texts.
#include "hud/TopBar.h"

#include <string>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "level/GameManage.h"
#include "level/GoalType.h"

namespace {

using GS = GameSetting;

void lightStar(const eng::Ref<eng::Image>& star) {
    if (star) star->sprite = eng::Engine::get().resources().sprite("StarFull");
}

}  // namespace

void TopBar::onEnable() {
    timeLevel = static_cast<float>(GS::TIME_LEVEL);
    instance = this;
    if (txtCUS_NUM) txtCUS_NUM->setText(GS::CUS_NUM);
    if (txtCoins) txtCoins->setText("0/" + std::to_string(GS::STAR1));
}

void TopBar::update() {
    GameManage* level = GameManage::current();
    bool goalShowing = level && GameManage::isShowing(level->goldPopup);
    // A bar with no span has nothing to drain over.
    if (GS::TIME_LEVEL > 0 && !goalShowing && timeLevel > 0 && imgTimeProccess)
        imgTimeProccess->setFillAmount(imgTimeProccess->fillAmount() -
                                       eng::Engine::get().time().deltaTime / timeLevel);
}

void TopBar::updateProcess() {
    // A level without customers has no bar to draw.
    if (GS::CUS_NUM <= 0 || !imgNumberCustomer) return;
    imgNumberCustomer->setFillAmount(static_cast<float>(numberCus + 1) / static_cast<float>(GS::CUS_NUM));
}

void TopBar::updateProcessTimer() {
    if (imgTimeProccess) imgTimeProccess->setFillAmount(1);
    timeLevel = 30;
    GS::TIME_LEVEL = 30;
}

void TopBar::updateProgressCoin() {
    if (!GoalType::isCoinGoal(GS::isFinish)) return;
    const int v = GS::Current_Coins, s1 = GS::STAR1, s2 = GS::STAR2, s3 = GS::STAR3;
    float fill = 0;
    if (s1 <= v && v < s2) {
        fill = static_cast<float>(v - s1) * 0.15f / static_cast<float>(s2 - s1) + 0.6f;
        lightStar(imgStar1);
    } else if (s2 <= v && v < s3) {
        fill = static_cast<float>(v - s2) * 0.15f / static_cast<float>(s3 - s2) + 0.75f;
        lightStar(imgStar1);
        lightStar(imgStar2);
    } else if (v >= s3) {
        // A third threshold of 0 or less is reached by any counter: the bar is full.
        fill = s3 > 0 ? static_cast<float>(v) / static_cast<float>(s3) : 1.0f;
        lightStar(imgStar1);
        lightStar(imgStar2);
        lightStar(imgStar3);
    } else {
        fill = s1 > 0 ? static_cast<float>(v) * 0.6f / static_cast<float>(s1) : 0.0f;
    }
    if (imgCoin) imgCoin->setFillAmount(fill);
    if (GS::Current_Coins <= 0) GS::Current_Coins = 0;
    if (txtCoins) txtCoins->setText(std::to_string(GS::Current_Coins) + "/" + std::to_string(s1));
}

void TopBar::remapRefs(eng::RefRemap& r) {
    for (auto* t : {&txtCoins, &txtCUS_NUM, &txtTimer}) r(*t);
    for (auto* i : {&imgCoin, &imgStar1, &imgStar2, &imgStar3, &imgNumberCustomer, &imgTimeProccess}) r(*i);
    for (auto* o : {&IconCus, &IconTimer, &goldPopup, &pasueButton, &misson}) r(*o);
}
