// The boost slots: their keys, look at each popup opening, refresh, selection and free first units.
#include "map/BoostSlot.h"

#include <array>
#include <string>

#include "core/GameConstan.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "engine/Tween.h"
#include "level/LevelTutorial.h"
#include "map/MapTutorialSteps.h"
#include "platform/SettingsStore.h"
#include "upgrades/EffectUpgrade.h"

namespace {

using G = GameConstan;

// Drives one boost slot from a row of per-boost keys and function pointers, so the three boosts
// share all the logic. Each activation picks the locked or unlocked look from the stored unlock
// key, publishes the slot and clears the selection. Clicks then toggle the boost's global flag,
// which is how the choice leaves the popup; the stock is not reduced here.
constexpr float kUnselected = 0.4f;

// The rows must stay in the order of the Boost enum, since keys() indexes by its value and named()
// casts a row index back to it.
const std::array<BoostSlot::Keys, 3> kKeys{{
    {"NotFire", "startBoost1", "TutorialBoost1", 5, &G::notFire, &G::GetNumberNotFire, &G::AddNumberNotFire},
    {"DoubleCoin", "startBoost2", "TutorialBoost2", 6, &G::doubleCoin, &G::GetNumberDoubleCoin,
     &G::AddNumberDoubleCoin},
    {"FastCook", "startBoost3", "TutorialBoost3", 7, &G::fastCooking, &G::GetNumberFastCook, &G::AddNumberFastCook},
}};

void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (eng::GameObject* object = o.get()) object->setActive(on);
}

// Overwrites the whole colour, so any tint on the image is reset to white.
void setAlpha(const eng::Ref<eng::Image>& image, float alpha) {
    if (eng::Image* i = image.get()) i->color = {1, 1, 1, alpha};
}

}  // namespace

const BoostSlot::Keys& BoostSlot::keys(Boost boost) { return kKeys[static_cast<std::size_t>(boost)]; }

std::optional<BoostSlot::Boost> BoostSlot::named(std::string_view kindBoost) {
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i].kindBoost == kindBoost) return static_cast<Boost>(i);
    return std::nullopt;
}

BoostSlot* BoostSlot::published(Boost boost) {
    const auto i = static_cast<std::size_t>(boost);
    return i < published_.size() ? published_[i].get() : nullptr;
}

void BoostSlot::onEnable() {
    const Keys& k = keys(boost_);
    if (plat::SettingsStore::current().hasKey(k.unlockKey)) {
        if (eng::Image* lock = imageLock.get()) lock->gameObject()->setActive(false);
        if (eng::Image* item = itemBoost.get()) item->gameObject()->setActive(true);
        setAlpha(itemBoost, kUnselected);
        // Until its map tutorial step is done, every opening grants the free units again.
        if (LevelTutorial::HasTutorial(k.tutorialKey)) {
            // The grant must come before showStock below, which reads the stock: from 0 owned, the
            // slot then shows its count badge instead of the buy button.
            k.addStock(freeUnits);
            // Full alpha only draws attention here; the boost still ends this method unselected.
            setAlpha(itemBoost, 1);
            AnimationOpen();
        }
        showStock(true);
    } else {
        if (eng::Image* lock = imageLock.get()) lock->gameObject()->setActive(true);
        if (eng::Image* item = itemBoost.get()) item->gameObject()->setActive(false);
    }
    publish();
    published_[static_cast<std::size_t>(boost_)] = this;
    // This runs for locked slots too, so a selection made in an earlier opening never survives
    // into this one.
    isUsed = false;
    show(selectedMark, false);
    *k.flag = false;
}

void BoostSlot::showStock(bool atOpening) {
    // ClickUsed tests this cached number, so a stock changed elsewhere counts only after Refresh
    // or the next unlocked opening.
    numberBoost = keys(boost_).stock();
    if (numberBoost > 0) {
        show(btnBuyBoost, false);
        show(UsedBoost, true);
        // At an opening a stock of exactly the free grant reads as 3.
        const int shownCount = atOpening && numberBoost == freeUnits ? 3 : numberBoost;
        if (eng::Text* label = numberText.get()) label->setText("x" + std::to_string(shownCount));
    } else {
        show(btnBuyBoost, true);
        show(UsedBoost, false);
    }
}

void BoostSlot::Refresh() { showStock(false); }

void BoostSlot::ClickUsed() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    // With nothing owned the click still sounds, but the selection and the flag stay as they are.
    if (numberBoost == 0) return;
    isUsed = !isUsed;
    setAlpha(itemBoost, isUsed ? 1 : kUnselected);
    show(selectedMark, isUsed);
    *keys(boost_).flag = isUsed;
}

void BoostSlot::ClickBuy() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    show(popUpBuyBoost, true);
}

void BoostSlot::AnimationOpen() { startSequence(opening()); }

eng::Sequence BoostSlot::opening() {
    co_await eng::waitSeconds(0.8);
    // The completion callback holds this reference rather than the component, and checks it before
    // shrinking the slot back, as the object may be gone by then.
    const eng::Ref<eng::GameObject> slot = gameObject();
    eng::Tween::scale(slot.get(), {1.2f, 1.1f, 1}, 0.3f).setEase(eng::Ease::InBack).setOnComplete([slot] {
        if (slot) eng::Tween::scale(slot.get(), eng::Vec3::one(), 0.3f).setEase(eng::Ease::OutBack);
    });
    // Tweens do not block the sequence, so the star and the tutorial step come as the slot starts
    // to grow, 0.8 s after the opening.
    EffectUpgrade::showOn(slot.get());
    if (MapTutorialSteps* tutorial = MapTutorialSteps::plugged.get()) tutorial->SetStep(keys(boost_).mapStep);
}

bool BoostSlot::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BoostSlot> table{{"Refresh", &BoostSlot::Refresh},
                                                   {"ClickUsed", &BoostSlot::ClickUsed},
                                                   {"ClickBuy", &BoostSlot::ClickBuy}};
    return table.call(*this, method, arg) || Component::call(method, arg);
}

void BoostSlot::remapRefs(eng::RefRemap& r) {
    r(imageLock);
    r(itemBoost);
    r(numberText);
    r(UsedBoost);
    r(btnBuyBoost);
    r(popUpBuyBoost);
    r(selectedMark);
}
