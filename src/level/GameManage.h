// The level controller: level start, station state registries, arrivals, level clock, goal check and post-level flow.
#pragma once

#include <string>
#include <vector>

#include "core/LevelControl.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "level/StateRegistry.h"

class LevelCustomer;
class PlayerController;

namespace eng {
class Image;
class Text;
}  // namespace eng

class ListOrder;

class GameManage : public eng::Behaviour<GameManage, LevelControl> {
public:
    // Kitchen pictures that follow the upgrade levels, and the drink machine at levels 1 to 3.
    eng::Ref<eng::Image> Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10;
    eng::Ref<eng::GameObject> Coke1, Coke2, Coke3;
    int Restaurant_NR = 1;

    // Stations; a list index is the station slot number.
    std::vector<eng::Ref<eng::GameObject>> Round_Pan;
    std::vector<eng::Ref<eng::GameObject>> Clock_Round;
    std::vector<eng::Ref<eng::Image>> Meat;
    std::vector<eng::Ref<eng::GameObject>> Square_Pan;
    std::vector<eng::Ref<eng::GameObject>> Clock_Square;
    std::vector<eng::Ref<eng::Image>> Sausage;
    std::vector<eng::Ref<eng::GameObject>> ListDish_Bugger;
    std::vector<eng::Ref<eng::Image>> Bugger;
    std::vector<eng::Ref<eng::GameObject>> ListDish_Hotdog;
    std::vector<eng::Ref<eng::Image>> Hotdog;
    std::vector<eng::Ref<eng::GameObject>> Fried;
    eng::Ref<eng::GameObject> ClockMachine;
    eng::Ref<eng::GameObject> Soda;
    eng::Ref<eng::GameObject> ClockCoke;
    std::vector<eng::Ref<eng::GameObject>> ClockCokeUp1;
    std::vector<eng::Ref<eng::GameObject>> ClockCokeUp2;
    eng::Ref<eng::GameObject> RecycleBin;

    // Customers and counter.
    std::vector<eng::Prefab> Player;                      // customer templates
    std::vector<eng::Ref<eng::GameObject>> Spawnpoints;   // their local positions are where customers appear
    eng::Ref<eng::GameObject> Background;                 // customers are placed under it
    std::vector<eng::Ref<eng::GameObject>> ListOrders;    // the four counter slots, each with a ListOrder
    std::vector<eng::Ref<eng::GameObject>> coins;         // the coin pile of each slot
    eng::Ref<eng::GameObject> closed;
    int _rand = 0;
    int idSpawnpoint = 0;
    int idListOrder = 0;
    int CountCus = 0;
    bool _checkInitCus = false;

    // Screens and popups.
    eng::Ref<eng::GameObject> _gameWin, _gameLose, _CusBuy, _CusBuyTime, goldPopup, popupPause, backgroundMusic,
        _gameMission;
    eng::Ref<eng::Text> _textMissionDone;

    // Level state.
    bool _StateGame = false;
    int settime = 0;
    bool hasRate = false;
    // Set once the won level's coins are banked. From then on the goal check, the arrivals and the customers'
    // unserved exit stand still until the scene unloads, and GameWin does nothing more.
    bool coinsBanked = false;

    // Station state registries, rebuilt at every level start.
    StateRegistry SetState_Round_Pan;
    StateRegistry SetState_Square_Pan;
    StateRegistry SetState_ListDish_Bugger;
    StateRegistry SetState_ListDish_Hotdog;
    StateRegistry List_Fried;
    StateRegistry StateMachine;

    // Process-wide.
    static inline eng::Ref<GameManage> instance;
    static inline int num_customer = 0;
    static inline int coutCombo = 0;
    static inline float coutTimeCombo = 0;
    static inline bool _isClaim = false;

    // The level controller of the level being played, if its scene is still loaded.
    static GameManage* current() { return instance.get(); }

    // Level start helpers.
    void UpdateImage();
    void UpgradeCoke();
    // The drink machine's level (1 to 3 shows Coke1 to Coke3 and refills their glasses), in every restaurant the
    // shared CokeUp, which the level pick loads from the restaurant's own key.
    static int drinkLevel();

    // Arrivals and level clock.
    void InitChar();
    bool CheckOutInitCustomer() const;
    void CountDownTimer();
    void RemoveCustomer();
    void RemoveAllCoin();

    // Goal check, offers, pause.
    void CheckGameOver();
    void NeedCusbuy();
    void NeedTimeBuy();
    void GameOver();
    void PauseGame();
    void ResumeGame();
    void toggleMusic();
    void QuitMission();

    // Post-level flow and rating cadence.
    void GameWin() override;
    eng::GameObject* wonScreen() const override { return _gameWin.get(); }
    void showCongratualation();
    void showCongratualation2();
    void showCongratualation3();
    void showCongratualation4();
    void showCongratualation5();
    void showCongratualation6();
    void ShowRatePopUp();
    void showRateCouter(int numberGameover);
    void showRateStand();
    void ShowRate();
    void showSbrOrAds(int indexGameOver);
    void ShowAdsLoading();

    // The level's customers, added as they arrive; destroyed ones drop out (the goal check reads them every frame).
    void addCustomer(LevelCustomer* customer);
    // The customers added so far, in arrival order, as the customer class; a destroyed one reads as null until the
    // next arrival. The caller names the class and knows it whole (the level controller itself does not).
    template <class Customer = PlayerController>
    std::vector<eng::Ref<Customer>> customers() const {
        std::vector<eng::Ref<Customer>> out;
        out.reserve(customers_.size());
        for (const eng::Ref<LevelCustomer>& ref : customers_) out.emplace_back(dynamic_cast<Customer*>(ref.get()));
        return out;
    }

    // The counter slot component of slot i, or nullptr.
    ListOrder* slot(int i) const;
    // The level controller's object shown in the scene (result screens, popups, piles).
    static bool isShowing(const eng::Ref<eng::GameObject>& object);
    // The won screen has opened: from then on nothing ends the level again.
    bool levelWon() const { return isShowing(_gameWin) || coinsBanked; }
    // The player has left this level: a replay or restart chose its replacement (loaded at the end of the frame),
    // or the way to the map began (loaded after the overlay's wait). From then on nothing of this level counts:
    // its clock, its arrivals, its goal check, a lost screen and its life.
    void standDown();
    bool stoodDown() const { return stoodDown_; }

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;  // the level start
    void update() override;

private:
    void openPopup(std::string_view path);
    void arrive(ListOrder& slot);
    void bookArrival(ListOrder& slot);
    void toggleTimeScale();
    // The goal check's wait on customer-limited levels: someone at the counter or a coin pile showing.
    bool counterBusy() const;
    bool ruleBroken() const;

    std::vector<eng::Ref<LevelCustomer>> customers_;
    bool stoodDown_ = false;
};
