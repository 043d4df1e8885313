// The level popup.
#include "map/LevelScreen.h"

#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/ModalPopup.h"
#include "core/RestaurantProfile.h"
#include "core/SceneLoading.h"
#include "core/SettingSoundMusic.h"
#include "core/SettingsStoreX.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "level/LevelPick.h"
#include "map/MapTutorialSteps.h"
#include "platform/SettingsStore.h"
#include "upgrades/TutorialUpgrade.h"

namespace {

// Fills the level popup for the level in GameSetting::Num_Levels and starts play or closes it.
// Each enabling resets the stars, slides the popup in, replays the stored star count and picks the
// restaurant panel and the goal icons. The goal comes from a table indexed by
// GameSetting::isFinish. Star filling and tutorial steps run as timed sequences beside the slide.
// TutorialUpgrade::isTutorial, set on enabling, decides whether Play() may load the level, and
// Closed() parks the popup where the next slide begins.
plat::SettingsStore& store() { return plat::SettingsStore::current(); }

// What a goal type shows: an empty picture leaves that image as it is.
enum class Shown { Keep, Hide, Show };
// Selects the number written beside the limit picture: GameSetting::CUS_NUM or
// GameSetting::TIME_LEVEL.
enum class Limit { Customers, Time };
// One goal type's row: the counter picture, the rule icon's visibility and picture, the plus
// sign's visibility, then the limit's picture and number.
struct GoalLook {
    const char* counter;
    Shown rule;
    const char* rulePicture;
    Shown plus;
    const char* limitPicture;
    Limit limit;
};
constexpr const char* kPeople = "Icon/people-icon";
constexpr const char* kTimer = "Icon/timer";
// Row order is the goal number minus one, so rows must not be reordered. Goal 5 reads index 4: it
// shows the rule icon with "Icon/no-angry", leaves the plus sign alone and writes the customer
// count beside the people picture. Goal 15 has no limit picture, so that image stays as it is
// while the number is still written.
constexpr std::array<GoalLook, 15> kGoals{{
    {"", Shown::Hide, "", Shown::Hide, kPeople, Limit::Customers},
    {"", Shown::Hide, "", Shown::Hide, kTimer, Limit::Time},
    {"Icon/heart", Shown::Hide, "", Shown::Hide, kPeople, Limit::Customers},
    {"Icon/dish-spoon", Shown::Hide, "", Shown::Hide, kPeople, Limit::Customers},
    {"", Shown::Show, "Icon/no-angry", Shown::Keep, kPeople, Limit::Customers},
    {"", Shown::Keep, "Icon/no-fire", Shown::Keep, kTimer, Limit::Time},
    {"", Shown::Keep, "Icon/icontr", Shown::Keep, kTimer, Limit::Time},
    {"", Shown::Keep, "Icon/no-angry", Shown::Keep, kTimer, Limit::Time},
    {"", Shown::Show, "Icon/icontr", Shown::Keep, kPeople, Limit::Customers},
    {"Icon/heart", Shown::Hide, "", Shown::Hide, kTimer, Limit::Time},
    {"", Shown::Keep, "Icon/no-fire", Shown::Keep, kPeople, Limit::Customers},
    {"Icon/dish-spoon", Shown::Keep, "Icon/icontr", Shown::Keep, kPeople, Limit::Customers},
    {"Icon/heart", Shown::Keep, "Icon/no-angry", Shown::Keep, kPeople, Limit::Customers},
    {"Icon/dish-spoon", Shown::Keep, "Icon/no-angry", Shown::Keep, kPeople, Limit::Customers},
    {"Icon/heart", Shown::Keep, "Icon/icontr", Shown::Keep, "", Limit::Customers},
}};

// The image may be null, but the path may not, since its first character is read to tell whether
// it is empty.
void setPicture(eng::Image* image, const char* path) {
    if (image && *path) image->sprite = eng::Engine::get().resources().sprite(path);
}

void setShown(eng::Image* image, Shown shown) {
    if (image && shown != Shown::Keep) image->gameObject()->setActive(shown == Shown::Show);
}

}  // namespace

void LevelScreen::awake() {
    // The scores depend on the login key being present, whatever its value.
    if (eng::GameObject* scores = highScores.get()) scores->setActive(store().hasKey(GameConstan::isLoginFB));
}

void LevelScreen::onEnable() {
    instance = this;
    if (eng::GameObject* fb = btnFacebook.get()) fb->setActive(false);
    int level = GameSetting::Num_Levels;
    if (eng::Text* t = txtLevel.get()) t->setText("LEVEL " + std::to_string(level));
    if (eng::Text* t = levelText.get()) t->setText("Level " + std::to_string(level));
    if (eng::Text* t = goldText.get()) t->setText(GameSetting::STAR1);
    if (eng::AudioSource* source = audio.get()) source->setVolume(SettingSoundMusic::volumSound);
    if (eng::Image* backdrop = blue.get()) backdrop->setEnabled(true);

    if (eng::GameObject* lock = lockUpgrade.get()) lock->setActive(false);
    bool tutorialDone = store().hasKey("TutorialUpgrade");
    // Until the upgrade tutorial is done, the upgrade button appears only on the level that
    // teaches it.
    if (eng::GameObject* upgrade = buttonUpgrade.get())
        upgrade->setActive(tutorialDone || level == GameConstan::levelTutorialUpgrade);

    slideIn();

    eng::Resources& art = eng::Engine::get().resources();
    // The popup object is used again for other levels, so stars filled at an earlier showing are
    // blanked before the new ones are timed.
    for (auto& s : star)
        if (eng::Image* image = s.get()) image->sprite = art.sprite("Star/tran");
    // Its own level's best, whoever opened it (a level button, the buy-life popup, the way back from upgrades).
    numberStar = SettingsStoreX::GetInt("numberStar" + std::to_string(level), 0);
    // Two stars start fillStar(1) and fillStar(2). The bound keeps k within the three delays, and
    // a stored value outside 1 to 3 fills none.
    if (numberStar >= 1 && numberStar <= 3)
        for (int k = 1; k <= numberStar; ++k) startSequence(fillStar(k));

    showRestaurant(level);

    // Recomputed at each showing and shared as a static; while it is true, Play() goes no further
    // than its sound.
    TutorialUpgrade::isTutorial = !tutorialDone && level == GameConstan::levelTutorialUpgrade;
    if (TutorialUpgrade::isTutorial) startSequence(showMapStep(4));

    showGoal(GameSetting::isFinish);
}

void LevelScreen::start() {
    // Play() writes this key the first time it gets past the upgrade tutorial check, which ends
    // this step for later visits.
    if (!store().hasKey("TutorialMap1")) startSequence(showMapStep(3));
}

eng::Sequence LevelScreen::showMapStep(int step) {
    // The slide takes 0.3 + 0.25 + 0.2 = 0.75 s, so the step appears just after the popup has come
    // to rest.
    co_await eng::waitSeconds(0.8);
    if (MapTutorialSteps* tutorial = MapTutorialSteps::plugged.get()) tutorial->SetStep(step);
}

// Each move starts from the completion of the one before: past the centre to 100, back to -40,
// then to rest at 0. Closed() cancels the tweens on this object, since a slide still under way
// would pull the popup back.
void LevelScreen::slideIn() {
    eng::GameObject* popup = gameObject();
    eng::Tween::moveLocalX(popup, 100, 0.3f).setEase(eng::Ease::InOutSine).setOnComplete(this, [popup, this] {
        eng::Tween::moveLocalX(popup, -40, 0.25f).setEase(eng::Ease::InOutSine).setOnComplete(this, [popup] {
            eng::Tween::moveLocalX(popup, 0, 0.2f).setEase(eng::Ease::InOutSine);
        });
    });
}

eng::Sequence LevelScreen::fillStar(int k) {
    // The delays are 0.35 s apart, which is the length of one pop (0.2 s up, 0.15 s back). Star 1
    // therefore settles at 0.85 s, just as star 2 begins, and star 3 settles at 1.55 s.
    static constexpr std::array<double, 3> delays{0.5, 0.85, 1.2};
    co_await eng::waitSeconds(delays[static_cast<std::size_t>(k - 1)]);
    eng::Image* image = star[static_cast<std::size_t>(k - 1)].get();
    if (!image) co_return;
    image->sprite = eng::Engine::get().resources().sprite("Star/star-level");
    eng::GameObject* o = image->gameObject();
    eng::Tween::scale(o, {1.5f, 1.5f, 1}, 0.2f);
    eng::Tween::scale(o, eng::Vec3::one(), 0.15f).setDelay(0.2f);
}

void LevelScreen::showRestaurant(int level) {
    // If the counts cannot be loaded, the panels and background stay as they were.
    if (!LevelPick::loadRestaurantCounts(level)) return;
    int restaurant = RestaurantProfile::restaurantOf(level);
    // Restaurants count from 1 and the array from 0. Only the matching panel ends up active, so
    // restaurant 2 turns on R_Prefab[1] and takes the background "level-panel-R2".
    for (int r = 1; r <= RestaurantProfile::count; ++r)
        if (eng::GameObject* panel = R_Prefab[static_cast<std::size_t>(r - 1)].get()) panel->setActive(r == restaurant);
    eng::GameObject* bg = bgLvlSelect.get();
    if (eng::Image* image = bg ? bg->getComponent<eng::Image>() : nullptr)
        image->sprite = eng::Engine::get().resources().sprite("level-panel-R" + std::to_string(restaurant));
}

void LevelScreen::showGoal(int goalType) {
    // A goal number outside the table changes nothing, leaving the icons and number of the
    // previous showing.
    if (goalType < 1 || goalType > static_cast<int>(kGoals.size())) return;
    const GoalLook& look = kGoals[static_cast<std::size_t>(goalType - 1)];
    setPicture(imgConis.get(), look.counter);
    setShown(imgIcon.get(), look.rule);
    setPicture(imgIcon.get(), look.rulePicture);
    setShown(imgPlus.get(), look.plus);
    setPicture(imgFinish.get(), look.limitPicture);
    if (eng::Text* t = finish.get())
        t->setText(look.limit == Limit::Customers ? GameSetting::CUS_NUM : GameSetting::TIME_LEVEL);
}

void LevelScreen::Play() {
    if (SoundManager* sound = SoundManager::instance()) sound->Sound_ButtonPlay();
    // The sound has already played, but nothing is stored and no scene is loaded while the upgrade
    // lesson is on.
    if (TutorialUpgrade::isTutorial) return;
    if (!store().hasKey("TutorialMap1")) store().setInt("TutorialMap1", 1);
    // A level without a restaurant profile starts no loading; the wave objects below are hidden
    // either way.
    if (const RestaurantProfile* restaurant = RestaurantProfile::forLevel(GameSetting::Num_Levels))
        SceneLoading::loadingDay(*this, gameObject()->root(), GameConstan::time_run_animation_loading,
                                 restaurant->gameplayScene);
    for (auto& w : wave)
        if (eng::GameObject* o = w.get()) o->setActive(false);
}

void LevelScreen::Closed() {
    if (eng::GameObject* fb = _FBFunctions.get()) fb->setActive(false);
    if (eng::Image* backdrop = blue.get()) backdrop->setEnabled(false);
    eng::GameObject* popup = gameObject();
    // A close during the slide-in ends the slide, which would otherwise move the parked popup again; the
    // closing popup's buttons do nothing.
    eng::Tween::cancel(popup);
    // The cancel above has to come before the closing tween is created, because it acts on the
    // same object and would end that one too.
    if (auto* modal = popup->getComponent<ModalPopup>()) modal->beginClose();
    // Runs on real time, so the popup still closes while game time is stopped.
    eng::Tween::scale(popup, {0, 0, 0}, 0.3f).setEase(eng::Ease::InBack).setRealTime().setOnComplete(this, [popup] {
        // Position and scale are reset only after the shrink has finished. The next opening slides
        // in from x = -1024, and without the scale reset it would arrive at size zero.
        popup->transform().localPosition = {-1024, 0, 0};
        popup->transform().localScale = eng::Vec3::one();
        popup->setActive(false);
    });
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

void LevelScreen::LoginFBFunctions() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

void LevelScreen::afterLoading() {
    eng::Engine::get().scenes().load(GameConstan::id_scene_map);
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

bool LevelScreen::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<LevelScreen> table{{"Play", &LevelScreen::Play},
                                                     {"Closed", &LevelScreen::Closed},
                                                     {"LoginFBFunctions", &LevelScreen::LoginFBFunctions},
                                                     {"afterLoading", &LevelScreen::afterLoading}};
    // Names outside the table are passed to the base class, and its result is returned.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void LevelScreen::remapRefs(eng::RefRemap& r) {
    r(txtLevel);
    r(levelText);
    r(goldText);
    r(imgConis);
    r(finish);
    r(imgFinish);
    r(imgIcon);
    r(imgPlus);
    // The array members are passed on one element at a time.
    for (auto& s : star) r(s);
    r(blue);
    r(buttonUpgrade);
    r(lockUpgrade);
    for (auto& w : wave) r(w);
    for (auto& p : R_Prefab) r(p);
    r(bgLvlSelect);
    r(audio);
    r(highScores);
    r(btnFacebook);
    r(_FBFunctions);
}
