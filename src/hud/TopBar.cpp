// The level top bar's bars, texts and goal icons.
#include "hud/TopBar.h"

#include <string>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/GoalBar.h"
#include "hud/GoalIcons.h"
#include "hud/HudObjects.h"
#include "level/GameManage.h"
#include "level/GoalType.h"

namespace {

using GS = GameSetting;

// Swaps in the filled star picture; drawGoal has no step that puts the empty one back, so a lit
// mark stays lit when the counter falls.
void lightStar(const eng::Ref<eng::Image>& star) { hud::setSprite(star, "StarFull"); }

}  // namespace

void TopBar::onEnable() {
    timeLevel = static_cast<float>(GS::TIME_LEVEL);
    // The bar is published twice: instance gives the full TopBar, while plugged is the LevelTopBar
    // reference through which collected coin piles and combo popups reach it.
    instance = this;
    plugged = this;
    hud::setText(txtCUS_NUM, GS::CUS_NUM);
    hud::setText(txtCoins, "0/" + std::to_string(GS::STAR1));

    // The goal icons; a goal type outside 1 to 15 leaves what the scene gives.
    const int type = GS::isFinish;
    // Texts are already set at this point, so a goal without a limit still gets its customer count
    // and "0/STAR1" and skips only the icons.
    if (GoalType::limit(type) == GoalType::Limit::None) return;
    if (GoalType::isTimeLimited(type)) hud::hide(IconCus);
    if (GoalType::isTimeLimited(type) || type == 15) hud::show(IconTimer);
    if (type == 1) hud::hide(bg_iconFinish);
    // Runs after the hide for type 1, so a goal that has a rule ends up with its background shown
    // whatever came before.
    if (GoalType::rule(type) != GoalType::Rule::None) hud::show(bg_iconFinish);
    hud::setSprite(iconCoins, GoalIcons::counter(type));
    hud::setSprite(iconFinish, GoalIcons::rule(type));
}

void TopBar::start() {
    // The pause icon changes in the completion callback of this 4.5 s tween, so without a
    // goldPopup it is not changed here. The callback holds a copy of the button's Ref and resolves
    // it again, since the button may be gone by then.
    if (eng::GameObject* popup = goldPopup.get())
        eng::Tween::scale(popup, eng::Vec3::one(), 4.5f).setOnComplete(this, [button = pasueButton] {
            if (eng::GameObject* b = button.get())
                if (auto* image = b->getComponent<eng::Image>())
                    image->sprite = eng::Engine::get().resources().sprite("Icon/btn-pause");
        });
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
    // One is added to numberCus before dividing, so 4 with a CUS_NUM of 10 fills half the bar. The
    // casts keep the division from truncating to whole numbers.
    imgNumberCustomer->setFillAmount(static_cast<float>(numberCus + 1) / static_cast<float>(GS::CUS_NUM));
}

// Refills the bar and sets both time values together: timeLevel makes the full bar last 30 s, and
// a positive TIME_LEVEL lets update drain it again.
void TopBar::updateProcessTimer() {
    if (imgTimeProccess) imgTimeProccess->setFillAmount(1);
    timeLevel = 30;
    GS::TIME_LEVEL = 30;
}

eng::Image* TopBar::drawGoal(int v) {
    const GoalBar::Zone z = GoalBar::zone(v, GS::STAR1, GS::STAR2, GS::STAR3);
    if (imgCoin) imgCoin->setFillAmount(z.fill);
    // The array has three entries, so the star count from GoalBar::zone must stay within 0 to 3.
    // With 2 stars the first two marks light and imgStar2 is returned; with none the result is
    // null.
    const eng::Ref<eng::Image>* marks[] = {&imgStar1, &imgStar2, &imgStar3};
    for (int i = 0; i < z.stars; ++i) lightStar(*marks[i]);
    return z.stars > 0 ? marks[z.stars - 1]->get() : nullptr;
}

// The target written is the first star's threshold even once it is passed: 120 coins with a STAR1
// of 100 read "120/100".
void TopBar::writeGoalText(int v) { hud::setText(txtCoins, std::to_string(v) + "/" + std::to_string(GS::STAR1)); }

void TopBar::updateProgressCoin() {
    // Other goals leave before anything is drawn or clamped, which lets the combo popup call this
    // without checking the goal type itself.
    if (!GoalType::isCoinGoal(GS::isFinish)) return;
    if (eng::Image* star = drawGoal(GS::Current_Coins)) {
        // Every coin update at or past a threshold shakes the highest reached mark and bursts under it.
        eng::GameObject* mark = star->gameObject();
        eng::Tween::shake(mark, 25, 0.75f);
        if (eng::GameObject* burst = eng::Engine::get().resources().instantiate("StarPartical", mark)) {
            burst->transform().localScale = eng::Vec3::one();
            burst->transform().localPosition = {0, 0, 0};
        }
    }
    // The clamp writes back to the shared counter, so a negative total is reset for every reader
    // and not just for the text.
    if (GS::Current_Coins <= 0) GS::Current_Coins = 0;
    writeGoalText(GS::Current_Coins);
}

// Draws without checking the goal type and ignores the returned mark, so gems cause no shake or
// burst.
void TopBar::updateProgressGem() {
    drawGoal(GS::Current_Gems);
    if (GS::Current_Gems <= 0) GS::Current_Gems = 0;
    writeGoalText(GS::Current_Gems);
}

void TopBar::updateProgressHeart() {
    drawGoal(GS::Current_Heart);
    writeGoalText(GS::Current_Heart);
}

void TopBar::missonClick() {
    // A missing popup, or one under an inactive parent, counts as not up and lets the panel open.
    if (!goldPopup || !goldPopup->activeInHierarchy()) hud::show(misson);
}

bool TopBar::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TopBar> table{
        {"updateProcess", &TopBar::updateProcess},
        {"updateProcessTimer", &TopBar::updateProcessTimer},
        {"updateProgressCoin", &TopBar::updateProgressCoin},
        {"updateProgressGem", &TopBar::updateProgressGem},
        {"updateProgressHeart", &TopBar::updateProgressHeart},
        {"missonClick", &TopBar::missonClick},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void TopBar::remapRefs(eng::RefRemap& r) {
    // Each list holds pointers to fields of one type, as the loop needs; a new reference field has
    // to join the list of its type to be remapped.
    for (auto* t : {&txtCoins, &txtCUS_NUM, &txtTimer}) r(*t);
    for (auto* i : {&imgCoin, &imgStar1, &imgStar2, &imgStar3, &iconCoins, &iconFinish, &bg_iconFinish,
                    &imgNumberCustomer, &imgTimeProccess})
        r(*i);
    for (auto* o : {&IconCus, &IconTimer, &goldPopup, &pasueButton, &misson}) r(*o);
}
