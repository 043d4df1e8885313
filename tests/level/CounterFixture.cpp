// The counter scene and the reset of the level's process-wide values.
#include "level/CounterFixture.h"

#include "core/GameSetting.h"
#include "core/SettingSoundMusic.h"
#include "hud/GameLost.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes4.h"
#include "hud/TutorialRes5.h"
#include "hud/TutorialRes6.h"
#include "hud/TutorialRes7.h"
#include "level/CoinsEffect.h"
#include "level/CupCake.h"
#include "level/GameManage.h"
#include "level/ListOrder.h"
#include "level/PlayerController.h"
#include "scenes/CustomerTemplate.h"
#include "scenes/FlightTemplate.h"
#include "scenes/LevelTemplates.h"
#include "support/TutorialKeys.h"

namespace test {

// Builds a four-slot counter without a running level, and resets the process-wide values before
// and after a test. The constructor resets first, registers templates and clips, and then links
// slots, piles and the disabled GameManage together. spawn() relies on that scene to place a
// customer heading for a slot, and arrived() adds the one frame in which it orders. The reset also
// clears the static instance pointers, so none of them outlives the scene it points into.
void resetCounterStatics() {
    GameSetting::Num_Levels = 12;
    GameSetting::isFinish = 1;
    GameSetting::TIME_CUS = 30;
    GameSetting::NUM_FOOD = 18;
    GameSetting::FoodID1 = 3;
    GameSetting::FoodID2 = 2;
    GameSetting::Current_Coins = 0;
    GameSetting::Current_XP = 0;
    GameSetting::STAR1 = GameSetting::STAR2 = GameSetting::STAR3 = 0;
    GameSetting::_gameState = GameState::isPlaying;
    GameSetting::BurgerUp = GameSetting::HotdogUp = GameSetting::SodaUp = GameSetting::FriedUp = 1;
    GameSetting::BurritoUp = GameSetting::TacoUp = GameSetting::NachoUp = 1;
    PlayerController::hungry = false;
    PlayerController::lastRandomNumber = 0;
    GameManage::num_customer = 0;
    GameManage::instance = nullptr;
    TopBar::instance = nullptr;
    TutorialController::instance = nullptr;
    GameLost::errorPlay = false;
    TutorialController::isTutorial = false;
    TutorialController::CurrentStep = 0;
    TutorialRes2::isTutorial = TutorialRes3::isTutorial = TutorialRes4::isTutorial = false;
    TutorialRes5::isTutorial = TutorialRes6::isTutorial = TutorialRes7::isTutorial = false;
    CupCake::numberCupCake = 0;
    SettingSoundMusic::volumSound = 0.8f;
}

CounterFixture::CounterFixture() {
    // Has to come first: it sets GameManage::instance to null, and the controller built below is
    // stored there.
    resetCounterStatics();
    storeTutorialsDone(plat::SettingsStore::current());
    auto& res = engine().resources();
    // spawn() and the coin flights take their objects from templates, so these are registered
    // before anything is built.
    scenes::registerLevelTemplates(res);
    for (const char* clip : {"Sound/Customer/footsteps", "Sound/Customer/hello1", "Sound/Customer/hello2",
                             "Sound/Customer/hello3", "Sound/Customer/eat", "Sound/Customer/drink",
                             "Sound/Customer/angry1", "Sound/Customer/angry2"})
        res.registerClip(clip, 30.0f);

    controller = make("GameController");
    controller->setTag("GameController");
    // Present for the look-ups, but its own level start and frame logic stay out of these tests.
    auto* gm = controller->addComponent<GameManage>();
    gm->setEnabled(false);
    manage = gm;
    GameManage::instance = gm;
    background = controller->createChild("Background");
    topbar = controller->createChild("TopBar");
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* slot = controller->createChild("Slot" + std::to_string(i));
        // Spaces the slots 2 units apart around the controller: x is -3, -1, 1 and 3.
        slot->transform().localPosition = {-3.0f + 2.0f * static_cast<float>(i), 0, 0};
        eng::GameObject* pile = slot->createChild("Coins");
        pile->setActive(false);  // hidden before its pile wakes, as the scene has it
        auto* coins = pile->addComponent<CoinsEffect>();
        coins->id = i;
        coins->Topbar = topbar;
        coins->StarEffect = [] { return scenes::makeCoinFlightTemplate(); };
        slot->addComponent<ListOrder>()->Coins = pile;
        slots[static_cast<std::size_t>(i)] = slot;
        piles[static_cast<std::size_t>(i)] = pile;
        // Appended in loop order, so index i means the same slot in ListOrders, coins, slots and
        // piles, and equals the pile's id.
        gm->ListOrders.push_back(slot);
        gm->coins.push_back(pile);
    }
    lose = controller->createChild("GameLose");
    // Starts hidden, so a test that finds it active knows that something in the test showed it.
    lose->setActive(false);
    gm->_gameLose = lose;
}

// A derived destructor's body runs before the base's, so the pointers are cleared before Harness
// is torn down.
CounterFixture::~CounterFixture() { resetCounterStatics(); }

// Gives back a customer that has not been stepped yet, so a test can still adjust it before its
// first frame.
PlayerController* CounterFixture::spawn(int slot, float distance, int number) {
    eng::GameObject* target = slots[static_cast<std::size_t>(slot)];
    // Templates are numbered from 1: the default 3 takes index 2, and 0 would fall outside the
    // list.
    auto prefab = scenes::customerTemplates()[static_cast<std::size_t>(number - 1)];
    // Offset along x from the slot: slot 0 with a distance of 2 starts the customer where slot 1
    // stands.
    eng::Vec3 at = target->transform().position() + eng::Vec3{distance, 0, 0};
    eng::GameObject* o = engine().instantiate(prefab, at, background);
    auto* customer = o->getComponent<PlayerController>();
    // The target and number are set after cloning but before any frame runs, so the first update
    // already has them.
    customer->_target = target;
    customer->indexCustomer = number;
    // Marks the slot as occupied, as a real arrival does, so it is not taken for a free one.
    target->getComponent<ListOrder>()->checkCus = true;
    if (manage) manage->addCustomer(customer);  // as an arrival adds it
    return customer;
}

PlayerController* CounterFixture::arrived(int slot, int number) {
    // A distance of 0 leaves no way to walk, which is why a single frame is enough for the order.
    PlayerController* c = spawn(slot, 0, number);
    frames(1);
    return c;
}

}  // namespace test
