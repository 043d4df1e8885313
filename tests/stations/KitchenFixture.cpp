// The test kitchen of restaurant 1.
#include "KitchenFixture.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "dishes/DragOderFood.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "hud/GameLost.h"
#include "hud/TutorialController.h"
#include "scenes/SoundManagerTemplate.h"
#include "stations/DragFood.h"
#include "stations/Fried.h"
#include "stations/StationRules.h"

namespace test {

namespace {

using eng::GameObject;
using Kind = DragButton::Function;
using GS = GameSetting;

// Adds a child with a local position and a fixed 80 by 80 size. The shown flag sets the child's
// own state, so a shown child of a hidden parent stays invisible until the parent is shown too.
GameObject* node(GameObject* parent, const std::string& name, eng::Vec3 at = {}, bool shown = true) {
    GameObject* o = parent->createChild(name);
    o->transform().localPosition = at;
    o->transform().size = {80, 80};
    o->setActive(shown);
    return o;
}

// Hands back the image, not its object, because the manager's food lists hold images. Callers
// reach the object through gameObject().
eng::Image* picture(GameObject* parent, const std::string& name, eng::Vec3 at = {}, bool shown = true) {
    return node(parent, name, at, shown)->addComponent<eng::Image>();
}

// The kind decides what a press on the object does. The button is returned so that a pan can set
// its index on it directly.
DragButton* station(GameObject* o, Kind kind) {
    auto* b = o->addComponent<DragButton>();
    b->FoodID = kind;
    return b;
}

// A clock with its dial and sound, hidden until its owner starts it.
GameObject* clock(GameObject* parent, TimeCooking::FoodOption option, eng::Image* food) {
    // The clock is a direct child of its station. Tests depend on that: glassCode climbs from a
    // clock to its glass, and the fryer test reaches the fryer through the clock's parent.
    GameObject* c = node(parent, "Clock", {0, 60, 0}, false);
    auto* t = c->addComponent<TimeCooking>();
    t->_foodOption = option;
    t->imgClock = picture(c, "Face");
    t->imgClockEmpty = picture(c, "Empty");
    t->imgClockFull = picture(c, "Full");
    t->fastCook = node(c, "FastCook");
    t->audio = c->addComponent<eng::AudioSource>();
    // The food picture this clock belongs to, which sits beside the clock under the same station.
    t->img = food;
    t->sound_cooking = eng::Engine::get().resources().clip("Music/cooking");
    t->sound_done = eng::Engine::get().resources().clip("Music/done");
    return c;
}

// The caller owns the new object. Its name matters, since tests look for the spawned copy as
// "cookingSmoke(Clone)".
std::unique_ptr<GameObject> smoke(const char* name) {
    auto o = GameObject::make(name);
    o->addComponent<eng::Image>();
    return o;
}

// The level values every test starts from: a customer-limited coin level of restaurant 1 with both mains.
void resetLevel() {
    // These are statics that outlive a test, so they are written again for the next one. With goal
    // 1 in isFinish a burnt pan costs coins but does not lose the level.
    GS::Num_Levels = 5, GS::isFinish = 1, GS::CUS_NUM = 5, GS::TIME_LEVEL = 600, GS::STAR1 = 50;
    // The highest tiers that still show stations: three burger toppings, the hot-dog line with its
    // sauce, and the fryer.
    GS::FoodID1 = 3, GS::FoodID2 = 2, GS::FoodID3 = 1;
    // Three is also the number of pans and plates per line that startKitchen builds. A test that
    // wants fewer owned slots lowers the count before it calls startKitchen.
    GS::Round_Pan_Num = GS::Square_Pan_Num = GS::Dish_Bugger_Num = GS::Dish_Hotdog_Num = 3;
    GS::Current_Coins = 0;
    GS::_gameState = GameState::isPlaying;
    // Upgrade level 1 is what makes the tests expect pictures under "Upgrade/Up1/", and it leaves
    // the fryer a single side slot to fill.
    GS::MeatUp = GS::SausageUp = GS::BurgerUp = GS::HotdogUp = GS::MachineUp = GS::SodaUp = GS::CokeUp = 1;
    // A pan clock started by a press takes this as its full time, so tests expect 7 in _timeNum.
    GS::TimeMeat = GS::TimeSausage = GS::TimeSoda = 7;
    GameConstan::notFire = GameConstan::doubleCoin = GameConstan::fastCooking = false;
    // Drops the reference to the previous test's manager before a new kitchen sets up its own.
    GameManage::instance.reset();
    GameLost::errorPlay = false;
    TutorialController::isTutorial = false;
    TutorialController::CurrentStep = 0;
    TutorialController::instance.reset();
    StationRules::clear(1);
}

}  // namespace

// Resets the statics and registers what the kitchen loads, but builds nothing. A test can
// therefore still change counts, upgrades or the goal before it calls startKitchen.
KitchenFixture::KitchenFixture() {
    resetLevel();
    eng::Resources& res = engine().resources();
    res.registerTemplate("cookingSmoke", [] { return smoke("cookingSmoke"); });
    res.registerTemplate("burnSmoke", [] { return smoke("burnSmoke"); });
    for (const char* c : {"Music/cooking", "Music/done", "Music/hotdog_burn"}) res.registerClip(c, 1.0f);
    SettingSoundMusic::volumSound = 1;
}

KitchenFixture::~KitchenFixture() = default;

// Builds camera, canvas and level, wires the objects into the manager's lists, and activates the
// level as the last step. Level values must be set before the call, because activation starts the
// level. A test may call it again after destroying kitchen_->parent(), which is the canvas and
// takes the level with it; kitchen_ then points to the newest level.
void KitchenFixture::startKitchen() {
    // A lost screen of an earlier kitchen in the same test ended the game.
    GS::_gameState = GameState::isPlaying;
    GameObject* camera = make("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<eng::Camera>();
    GameObject* canvas = make("Canvas");
    canvas->addComponent<eng::Canvas>();
    canvas->transform().size = {1920, 1080};

    // Hidden until the end, so that components added below do not start on half-filled lists. The
    // names form the paths that pointer tests use, such as
    // "Canvas/GameController/Plates/btnDish1".
    GameObject* level = node(canvas, "GameController", {}, false);
    level->setTag("GameController");
    kitchen_ = level;
    auto* m = level->addComponent<GameManage>();
    m->Restaurant_NR = 1;

    GameObject* pans = node(level, "Pans");
    // Index i ties a pan together: its position in Round_Pan, Meat and Clock_Round, the ID on its
    // button, and the state key "Meat" plus i. The lists must be filled in the same order or a
    // press would reach another pan's food.
    for (int i = 0; i < 3; ++i) {
        const float x = -600.0f + 150.0f * static_cast<float>(i);
        // Pans and plates are created hidden and are left for the level's own start to show. The
        // three columns stand at x -600, -450 and -300.
        GameObject* round = node(pans, "btnPan" + std::to_string(i + 1), {x, -250, 0}, false);
        round->addComponent<eng::Image>();
        station(round, Kind::PanMeat)->PanMeatID = i;
        eng::Image* meat = picture(round, "Meat", {}, false);
        m->Round_Pan.push_back(round);
        m->Meat.push_back(meat);
        m->Clock_Round.push_back(clock(round, TimeCooking::FoodOption::Meat, meat));

        // The second line repeats the first at the same x, 130 units higher, with its own lists
        // and the key "Sausage" plus i.
        GameObject* square = node(pans, "btnPanSquare" + std::to_string(i + 1), {x, -120, 0}, false);
        square->addComponent<eng::Image>();
        station(square, Kind::PanSucsage)->PanSucsageID = i;
        eng::Image* sausage = picture(square, "Sausage", {}, false);
        m->Square_Pan.push_back(square);
        m->Sausage.push_back(sausage);
        m->Clock_Square.push_back(clock(square, TimeCooking::FoodOption::Sucsage, sausage));
    }

    GameObject* plates = node(level, "Plates");
    // The two lines share one numbering of plates: the first line gets the odd names and the
    // second the even ones. Index 1 is therefore btnDish3 in ListDish_Bugger and btnDish4 in
    // ListDish_Hotdog.
    for (int i = 0; i < 3; ++i) {
        const float x = -100.0f + 150.0f * static_cast<float>(i);
        GameObject* first = node(plates, "btnDish" + std::to_string(2 * i + 1), {x, -250, 0}, false);
        first->addComponent<eng::Image>();
        // The plate's index within its own line, not the number in its name.
        first->addComponent<DragOderFood>()->PanMeatID = i;
        m->ListDish_Bugger.push_back(first);
        m->Bugger.push_back(picture(first, "Burger", {}, false));
        GameObject* second = node(plates, "btnDish" + std::to_string(2 * i + 2), {x, -120, 0}, false);
        second->addComponent<eng::Image>();
        second->addComponent<DragOderFood>()->PanSucsageID = i;
        m->ListDish_Hotdog.push_back(second);
        m->Hotdog.push_back(picture(second, "Hotdog", {}, false));
    }

    // The glasses of drink level k inside the machine picture Coke_k, with a drink counter on each.
    GameObject* drinks = node(level, "DrinkMachine");
    std::array<eng::Ref<GameObject>*, 3> machines{&m->Coke1, &m->Coke2, &m->Coke3};
    for (int k = 1; k <= 3; ++k) {
        GameObject* machine = node(drinks, "Coke" + std::to_string(k), {600, -200, 0}, false);
        machine->addComponent<eng::Image>();
        station(machine, Kind::Coke);
        *machines[static_cast<std::size_t>(k - 1)] = machine;
        // Machine k holds k glasses, 100 units apart. The single glass of level 1 is hidden
        // itself, while those of levels 2 and 3 are active and hidden only through their machine.
        for (int g = 0; g < k; ++g) {
            GameObject* glass = node(machine, "Coke", {100.0f * static_cast<float>(g), 0, 0}, k > 1);
            glass->addComponent<eng::Image>();
            glass->addComponent<DragOderFood>()->_listFoodOrder = ServingHandler::ListFood::Coke;
            GameObject* c = clock(glass, TimeCooking::FoodOption::Coke, picture(glass, "Glass"));
            // Level 1 has single fields for its glass and clock. The higher levels keep a list of
            // clocks, two entries for level 2 and three for level 3.
            if (k == 1) {
                m->Soda = glass;
                m->ClockCoke = c;
            } else {
                (k == 2 ? m->ClockCokeUp1 : m->ClockCokeUp2).push_back(c);
            }
        }
    }

    GameObject* sides = node(level, "Sides");
    GameObject* fryer = node(sides, "Machine", {300, -250, 0});
    station(fryer, Kind::Machine);
    // The picture has the same name as the fryer above it, so the smoke below is found at
    // "Machine/cookingSmoke" when the search starts from the fryer.
    eng::Image* fryerPicture = picture(fryer, "Machine");
    m->Item9 = fryerPicture;
    // The fryer's smoke is a fixed child that is switched on and off. The pans differ: theirs is a
    // copy made from the registered template.
    node(fryerPicture->gameObject(), "cookingSmoke", {}, false);
    m->ClockMachine = clock(fryer, TimeCooking::FoodOption::Machine, fryerPicture);
    for (int i = 0; i < 3; ++i) {
        GameObject* out = node(sides, "Fried" + std::to_string(i), {250.0f + 70.0f * static_cast<float>(i), -120, 0});
        // An empty side slot keeps its object active and disables just the image, so its
        // components are there from the start.
        out->addComponent<eng::Image>()->setEnabled(false);
        out->addComponent<::Fried>()->index = i;
        out->addComponent<DragOderFood>()->_listFoodOrder = ServingHandler::ListFood::Fried;
        m->Fried.push_back(out);
    }

    GameObject* supplies = node(level, "Supplies");
    const std::array<std::pair<const char*, Kind>, 5> kinds{
        {{"Meat", Kind::Meat}, {"Sausage", Kind::Sausage}, {"Bun1", Kind::Bun1}, {"Bun2", Kind::Bun2},
         {"Potato", Kind::Potato}}};
    // The step is added before use, so the first supply stands at -680 and the potato at -200. The
    // toppings carry on from there with -80, 40, 160 and 280.
    float x = -800;
    for (const auto& [name, kind] : kinds) {
        GameObject* s = node(supplies, std::string("btn") + name, {x += 120, -420, 0});
        s->addComponent<eng::Image>();
        station(s, kind);
    }
    const std::array<std::pair<const char*, Kind>, 4> toppings{
        {{"btnTomato", Kind::Tomato}, {"btnLectuce", Kind::Lectuce}, {"btnChesse", Kind::Chesse},
         {"btnTuongca", Kind::TuongCa}}};
    for (const auto& [name, kind] : toppings) {
        GameObject* t = node(supplies, name, {x += 120, -420, 0});
        t->addComponent<eng::Image>();
        station(t, kind);
        // Toppings can be dragged as well as pressed. The canvas group is needed because its
        // blocksRaycasts is off during a drag, which lets the plate under the finger receive the
        // drop.
        t->addComponent<DragFood>();
        t->addComponent<eng::CanvasGroup>();
    }

    GameObject* bin = node(level, "RecycleBin", {-850, -200, 0});
    bin->addComponent<eng::Image>();
    // The "Open" trigger leads to a picture, so a test can check the trigger right after a press
    // or the picture a frame later.
    bin->addComponent<eng::Animator>()->rules.push_back({{eng::Animator::Condition::trigger("Open")}, "Kitchen/bin_open", 0.5f});
    m->RecycleBin = bin;
    m->_gameLose = node(level, "GameLost", {}, false);
    m->_gameLose->addComponent<GameLost>();

    // Must stay last: this starts the components, which by now find complete lists, indices and
    // clocks.
    level->setActive(true);
}

// Takes the name without its "btn" prefix. startKitchen must have run, and the name must be one of
// the supplies it built.
DragButton& KitchenFixture::supply(const std::string& name) {
    return *kitchen_->find("Supplies/btn" + name)->getComponent<DragButton>();
}
// The index is the pan's place in its line, 0 to 2, and is not checked.
DragButton& KitchenFixture::roundPan(int i) { return *manage().Round_Pan[i]->getComponent<DragButton>(); }
DragButton& KitchenFixture::squarePan(int i) { return *manage().Square_Pan[i]->getComponent<DragButton>(); }

// The code lives on the plate's serving handler, not in the state registry. A plate can be checked
// for both: state 2 with code 1 is a patty on its bun.
int KitchenFixture::burgerCode(int i) { return manage().ListDish_Bugger[i]->getComponent<DragOderFood>()->idFood; }
int KitchenFixture::hotdogCode(int i) { return manage().ListDish_Hotdog[i]->getComponent<DragOderFood>()->idFood; }
int KitchenFixture::sideCode(int i) { return manage().Fried[i]->getComponent<DragOderFood>()->idFood; }
// Starts from the clock because the manager lists clocks for the higher drink levels. The search
// climbs to the glass that holds the handler.
int KitchenFixture::glassCode(eng::GameObject* clock) {
    return clock->getComponentInParent<DragOderFood>()->idFood;
}

void KitchenFixture::silenceEffects() {
    // Both sources are stopped because lastEffect looks at both. Without a sound manager there is
    // nothing to stop.
    if (SoundManager* s = SoundManager::instance())
        for (auto* source : {s->audio.get(), s->kitchen.get()})
            if (source) source->stop();
}

// The effect playing on the kitchen's source, else on the other one.
std::string KitchenFixture::lastEffect() {
    SoundManager* s = SoundManager::instance();
    if (!s) return "";
    // The state is checked as well as the clip, so a clip left on a stopped source does not count
    // as heard.
    for (auto* a : {s->kitchen.get(), s->audio.get()})
        if (a && a->clip() && a->state() == eng::AudioSource::State::Playing) return std::string(a->clip()->name());
    return "";
}

}  // namespace test
