// The level test fixture.
#include "LevelFixture.h"

#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "hud/GameLost.h"
#include "hud/KitchenTutorials.h"
#include "hud/TopBar.h"
#include "level/ListOrder.h"
#include "platform/Log.h"
#include "scenes/GameplayScene.h"
#include "scenes/SceneTable.h"
#include "stations/StationRules.h"
#include "support/TutorialKeys.h"

namespace test {

namespace {

// Gives each level test a known starting point: static game state set to fixed values, simple
// customers in place of the full ones, and a way to load a restaurant's scene. The constructor
// does the reset, the customer templates and the finished tutorials; a test then changes what it
// needs and calls startLevel, which builds the scene from those values. The state is static and
// outlives a scene, so a test that loops over cases resets it again before each start.
std::unique_ptr<eng::GameObject> plainCustomer() {
    auto o = eng::GameObject::make("Customer");
    o->setTag("Player");
    o->addComponent<PlayerController>();
    return o;
}

// Works for any controller that has these three statics. Dropping the instance keeps a controller
// of an earlier scene from being reached by the next one.
template <class Tutorial>
void resetTutorial() {
    Tutorial::isTutorial = false;
    Tutorial::CurrentStep = 0;
    Tutorial::instance.reset();
}

}  // namespace

LevelFixture::LevelFixture() {
    plat::Log::setQuiet(true);
    plat::Log::startCapture();
    // Drops whatever was captured earlier, so a test sees the lines of its own run.
    plat::Log::clearCapture();
    resetLevelState();
    // All eight numbered names lead to the same factory, so the number drawn for an arrival makes
    // no difference to a test.
    for (int i = 1; i <= 8; ++i)
        engine().resources().registerTemplate("Prefab/Customer" + std::to_string(i), plainCustomer);
    // Every tutorial is done, so the goal popup shows at the level start and no lesson holds the level.
    storeTutorialsDone(store());
}

LevelFixture::~LevelFixture() { plat::Log::stopCapture(); }

void LevelFixture::resetLevelState() {
    using GS = GameSetting;
    // A customer-limited coin level of restaurant 1 with a second main and a side.
    GS::Num_Levels = 5, GS::isFinish = 1, GS::CUS_NUM = 5, GS::TIME_LEVEL = 60, GS::TIME_CUS = 30;
    GS::STAR1 = 50, GS::STAR2 = 100, GS::STAR3 = 150;
    GS::NUM_FOOD = 5, GS::FoodID1 = 0, GS::FoodID2 = 1, GS::FoodID3 = 1;
    GS::ListTimeCusRandom = {5.0f, 7.0f};
    GS::Round_Pan_Num = GS::Square_Pan_Num = GS::Dish_Bugger_Num = GS::Dish_Hotdog_Num = 2;
    GS::Current_Coins = GS::Current_Heart = GS::Current_Gems = 0;
    GS::_gameState = GameState::isPlaying;
    GS::isTestGame = true;
    GS::isFBLogin = false;
    GS::CokeUp = 1;
    GS::Soda2Up = 1;
    // The cook times of a fresh player (a time of 0 would cook and refill at once).
    GS::TimeMeat = GS::TimeSausage = GS::TimeSoda = 7;
    GameConstan::notFire = GameConstan::doubleCoin = GameConstan::fastCooking = false;
    GameConstan::IsGameWin = false;

    // The references to the last scene's objects go together with the counters, so nothing read
    // before the next start points into an old level.
    GameManage::instance.reset();
    GameManage::num_customer = 0;
    GameManage::coutCombo = 0;
    GameManage::coutTimeCombo = 0;
    PlayerController::hungry = false;
    GameLost::errorPlay = false;
    GameLost::intance.reset();
    TopBar::instance.reset();
    resetTutorial<TutorialController>();
    resetTutorial<TutorialRes2>();
    resetTutorial<TutorialRes3>();
    resetTutorial<TutorialRes4>();
    resetTutorial<TutorialRes5>();
    resetTutorial<TutorialRes6>();
    resetTutorial<TutorialRes7>();
    for (int r = 1; r <= 7; ++r) StationRules::clear(r);
}

void LevelFixture::startLevel(int restaurant) {
    // Indexed by restaurant - 1, so the argument must be 1 to 7: restaurant 3 reads entry 2 and
    // loads build index 8.
    static constexpr int kBuildIndex[] = {3, 6, 8, 10, 12, 14, 16};
    const int index = kBuildIndex[restaurant - 1];
    const std::string name(scenes::kBuildScenes[static_cast<std::size_t>(index)].name);
    // The builder captures the restaurant by value, so it does not depend on this call's argument
    // staying alive.
    addScene(index, name, [restaurant](eng::Scene& s) { scenes::buildGameplayScene(s, restaurant); });
    loadScene(index);
}

std::vector<PlayerController*> LevelFixture::customers() {
    return engine().findObjectsOfType<PlayerController>();
}

PlayerController* LevelFixture::placeCustomer(float localX) {
    // The position set next is local to Background, the parent of the customers.
    eng::GameObject* c = engine().instantiate(plainCustomer, manage().Background.get());
    c->transform().localPosition = {localX, 150, 0};
    auto* customer = c->getComponent<PlayerController>();
    manage().addCustomer(customer);  // as an arrival adds it
    return customer;
}

void LevelFixture::setSlotsTaken(bool taken) {
    for (int i = 0; i < 4; ++i) manage().slot(i)->checkCus = taken;
}

}  // namespace test
