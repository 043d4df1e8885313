// The level controller's level start, arrivals, goal check and post-level flow.
#include "level/GameManage.h"

#include "engine/MethodTable.h"
#include "level/ListOrder.h"

void GameManage::onEnable() { instance = this; }
void GameManage::update() {}
void GameManage::UpdateImage() {}
void GameManage::UpgradeCoke() {}
void GameManage::InitChar() {}
bool GameManage::CheckOutInitCustomer() const { return false; }
void GameManage::CountDownTimer() {}
void GameManage::RemoveCustomer() {}
void GameManage::RemoveAllCoin() {}
void GameManage::CheckGameOver() {}
void GameManage::NeedCusbuy() {}
void GameManage::NeedTimeBuy() {}
void GameManage::GameOver() {}
void GameManage::PauseGame() {}
void GameManage::ResumeGame() {}
void GameManage::toggleMusic() {}
void GameManage::QuitMission() {}
void GameManage::GameWin() {}
void GameManage::showCongratualation() {}
void GameManage::showCongratualation2() {}
void GameManage::showCongratualation3() {}
void GameManage::showCongratualation4() {}
void GameManage::showCongratualation5() {}
void GameManage::showCongratualation6() {}
void GameManage::ShowRatePopUp() {}
void GameManage::showRateCouter(int) {}
void GameManage::showRateStand() {}
void GameManage::ShowRate() {}
void GameManage::showSbrOrAds(int) {}
void GameManage::ShowAdsLoading() {}

ListOrder* GameManage::slot(int i) const {
    if (i < 0 || i >= static_cast<int>(ListOrders.size())) return nullptr;
    auto* o = ListOrders[i].get();
    return o ? o->getComponent<ListOrder>() : nullptr;
}

bool GameManage::call(std::string_view method, const eng::Arg& arg) {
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
    for (auto* o : {&Coke1, &Coke2, &Coke3, &ClockMachine, &Soda, &ClockCoke, &RecycleBin, &Background, &closed,
                    &_gameWin, &_gameLose, &_CusBuy, &_CusBuyTime, &goldPopup, &popupPause, &backgroundMusic,
                    &_gameMission})
        r(*o);
    for (auto* l : {&Round_Pan, &Clock_Round, &Square_Pan, &Clock_Square, &ListDish_Bugger, &ListDish_Hotdog, &Fried,
                    &ClockCokeUp1, &ClockCokeUp2, &Spawnpoints, &ListOrders, &coins})
        r(*l);
}
