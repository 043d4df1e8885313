// The world map's level button.
#include "map/DragSelectLevel.h"

#include <array>
#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SettingsStoreX.h"
#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "level/LevelPick.h"
#include "map/LevelScreen.h"
#include "map/MapController.h"
#include "map/MapTutorialSteps.h"
#include "map/TopBarMap.h"
#include "platform/SettingsStore.h"

namespace {

// Drives one level button, from its locked or starred look to the tap that opens a level.
// showState() decides the unlock flag and the star count, and onEnable() connects the button's
// press to ClickButton(). A tap passes two gates in order, the lock and then the life count,
// before the level's data is loaded and the popup shown. GameSetting, GameConstan and LevelScreen
// statics carry the choice to the popups, so they are written before those popups are activated.
void clickSound() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

void showLevelPopup() {
    MapController* map = MapController::instance.get();
    if (eng::GameObject* popup = map ? map->levelScreen.get() : nullptr) popup->setActive(true);
}

void showBuyHeart() {
    TopBarMap* bar = TopBarMap::instance.get();
    if (eng::GameObject* popup = bar ? bar->buyHeart.get() : nullptr) popup->setActive(true);
}

void show(const eng::Ref<eng::GameObject>& o, bool shown) {
    if (eng::GameObject* object = o.get()) object->setActive(shown);
}

}  // namespace

void DragSelectLevel::onEnable() {
    eng::GameObject* texts = gameObject()->child(0);
    if (texts) {
        textLock = texts->child(0);
        textUnlock = texts->child(1);
    }
    // With nothing stored the default of 1 applies, so level 1 gets the picture and level 2 does
    // not.
    if (texts && SettingsStoreX::GetInt("Levels", 1) >= idLevel) {
        // A background picture behind the texts, which the button's press tints.
        eng::GameObject* back = eng::Engine::get().resources().instantiate("Prefab/ImageLevel");
        if (back) {
            back->setParent(texts, false);
            // Scale and position are local to the parent, so they are set after the picture has
            // been attached.
            back->transform().localScale = eng::Vec3::one();
            back->transform().localPosition = {0, -2, 0};
            back->setAsFirstSibling();
            if (auto* button = gameObject()->getComponent<eng::Button>())
                button->targetGraphic = back->getComponent<eng::Image>();
        }
    }
    if (auto* button = gameObject()->getComponent<eng::Button>(); button && !listening_) {
        // The listener holds a Ref and looks it up at press time, so a press after this component
        // is gone does nothing.
        eng::Ref<DragSelectLevel> self(this);
        button->onClick.addListener([self] {
            if (DragSelectLevel* level = self.get()) level->ClickButton();
        });
        listening_ = true;
    }
}

void DragSelectLevel::showState(int position, int levels) {
    // With "Levels" at 3, position 3 is unlocked and position 4 is locked.
    if (levels < position) {
        if (eng::Image* picture = imageButton.get())
            picture->sprite = eng::Engine::get().resources().sprite("MapScreen/level-lock");
        if (eng::Image* stars = star.get()) stars->setEnabled(false);
        unlock = false;
        show(textUnlock, false);
        show(textLock, true);
        return;
    }
    unlock = true;
    if (eng::Image* stars = star.get()) stars->setEnabled(true);
    show(textUnlock, true);
    show(textLock, false);
    // The stars are read by list position but copied under idLevel: position 7 reads
    // "numberStar7", and the copy's key is the button's own level number.
    int s = SettingsStoreX::GetInt("numberStar" + std::to_string(position), 0);
    numberStar = s;
    plat::SettingsStore::current().setInt(std::to_string(idLevel), s);
    static constexpr std::array<const char*, 4> pictures{"MapScreen/0star", "MapScreen/1star", "MapScreen/2star",
                                                         "MapScreen/3star"};
    // The range test guards the array index; a stored value outside 0 to 3 leaves the picture as
    // it was.
    if (eng::Image* stars = star.get(); stars && s >= 0 && s <= 3)
        stars->sprite = eng::Engine::get().resources().sprite(pictures[static_cast<std::size_t>(s)]);
}

// The global switch opens a locked level to taps without changing its look.
bool DragSelectLevel::usable() const { return unlock || GameSetting::unlock_aLl_level; }

void DragSelectLevel::ClickButton() {
    // The tutorial hears of the tap before the lock is tested, so a tap on a locked button counts
    // too.
    MapTutorialSteps::levelButtonTapped();
    if (!usable()) return;
    if (eng::Image* picture = imageButton.get()) {
        eng::GameObject* o = picture->gameObject();
        // The second tween waits 0.2 s, the length of the first, so the button grows to 1.2 and is
        // back at normal size after 0.4 s.
        eng::Tween::scale(o, {1.2f, 1.2f, 1.2f}, 0.2f);
        eng::Tween::scale(o, eng::Vec3::one(), 0.2f).setDelay(0.2f);
    }
    clickSound();
    if (GameConstan::GetHeart() < 1) {
        // BuyHeart::showRememberedLevel() reads these two when its popup is bought from or closed,
        // and then opens this level.
        GameConstan::whenNoheart = true;
        GameConstan::LevelUnlockWhenNoHeart = idLevel;
        showBuyHeart();
        return;
    }
    // LevelScreen::onEnable() reads Num_Levels as soon as the popup is activated, so it must be
    // set before showLevelPopup().
    GameSetting::Num_Levels = idLevel;
    LevelPick::storeBoostUnlock(idLevel);
    LevelPick::loadRows(idLevel, LevelPick::queries());
    LevelScreen::numberStar = numberStar;
    showLevelPopup();
    LevelPick::seedCookTimes();
}

// With no life left this opens the buy-life popup without storing the level, so this call gives
// that popup nothing to resume. Num_Levels is also left as it stands.
void DragSelectLevel::AutoClickLevel() {
    if (!usable()) return;
    clickSound();
    if (GameConstan::GetHeart() < 1) {
        showBuyHeart();
        return;
    }
    LevelPick::loadRows(idLevel, LevelPick::queries());
    showLevelPopup();
}

bool DragSelectLevel::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<DragSelectLevel> table{{"ClickButton", &DragSelectLevel::ClickButton},
                                                         {"AutoClickLevel", &DragSelectLevel::AutoClickLevel}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void DragSelectLevel::remapRefs(eng::RefRemap& r) {
    r(star);
    r(imageButton);
    r(textUnlock);
    r(textLock);
}
