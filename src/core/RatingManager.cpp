// The rating popup.
#include "core/RatingManager.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/GameConstan.h"
#include "core/LevelControl.h"
#include "core/ModalPopup.h"
#include "core/RemoteConfig.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "platform/LinkOpener.h"
#include "platform/SettingsStore.h"

namespace {

// A configuration value as a whole decimal number; a missing or other value pays nothing.
int rewardOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    int value = 0;
    const char* end = text->data() + text->size();
    // The end check rejects trailing text: "50" gives 50, but "50x" stops at the x and gives 0, as
    // do an empty text and a number too large for int.
    auto [at, ec] = std::from_chars(text->data(), end, value);
    return ec == std::errc() && at == end ? value : 0;
}

// The won flow goes on when the level controller is still there and its won screen shows.
void continueWonFlow() {
    LevelControl* level = LevelControl::plugged.get();
    eng::GameObject* won = level ? level->wonScreen() : nullptr;
    if (won && won->activeInHierarchy()) level->GameWin();
}

}  // namespace

void RatingManager::onEnable() {
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (showRateStand) {
        if (TextRate) TextRate->setText(store.getString(GameConstan::rateTextStand));
        // SendRate pays whatever these fields hold, so amounts left from an earlier showing with a
        // reward must be cleared here.
        NumberAddGem = 0;
        numberAddCoin = 0;
        return;
    }
    if (TextRate) TextRate->setText(store.getString(GameConstan::rateText));
    NumberAddGem = rewardOf(RemoteConfig::value(GameConstan::numberGemReward));
    numberAddCoin = rewardOf(RemoteConfig::value(GameConstan::numberCoinReward));
}

// The popup's buttons ignore clicks from this call on, while the object stays active for the 0.2 s
// shrink, so a second click on the rate button cannot pay the reward twice.
void RatingManager::close() { ModalPopup::shrinkAndHide(gameObject()); }

void RatingManager::closeRate() {
    close();
    // Runs at once, while the popup is still shrinking, not when it has been hidden.
    continueWonFlow();
}

void RatingManager::SendRate() {
    GameConstan::AddGem(NumberAddGem);
    GameConstan::AddCoin(numberAddCoin);
    plat::LinkOpener::open(GameConstan::LINK_NEW_VERSION);
    plat::SettingsStore::current().setInt(GameConstan::KEY_ALREADY_RATE_GAME, 1);
    close();
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
    continueWonFlow();
}

bool RatingManager::call(std::string_view method, const eng::Arg& arg) {
    // Built on the first call and shared by all instances; a name not listed here is passed on to
    // Behaviour.
    static const eng::MethodTable<RatingManager> table{{"closeRate", &RatingManager::closeRate},
                                                       {"SendRate", &RatingManager::SendRate}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
