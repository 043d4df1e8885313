// The wallet: coins, gems, lives, boost stocks and the mission counter, each under its own settings key.
#include "core/GameConstan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/LifeRefill.h"
#include "core/SettingsStoreX.h"
#include "core/WalletListener.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

// Keeps the player's counters as integers in the current settings store. Most changes read the old
// value, compute the new one within fixed bounds and write it back. Adding coins or gems then
// tells WalletListener, and a change of lives can start the refill countdown. Mission, star and ID
// writes call save() at once; the other writes here do not.
plat::SettingsStore& store() { return plat::SettingsStore::current(); }

// a + b, held at the 32-bit limits instead of wrapping.
int saturatingSum(int a, int b) {
    // Widened before adding: INT_MAX + 1 becomes 2147483648 here and is then clamped to
    // 2147483647.
    std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A boost stock plus a change, never below 0.
void addStock(std::string_view key, int number) {
    // With 2 in stock, a change of -5 sums to -3 and stores 0.
    store().setInt(key, std::max(0, saturatingSum(SettingsStoreX::GetInt(key, 0), number)));
}

}  // namespace

int GameConstan::GetCoin() { return SettingsStoreX::GetInt("PlayerCoins", 0); }

void GameConstan::AddCoin(int number) {
    store().setInt("PlayerCoins", saturatingSum(GetCoin(), number));
    // Announced after the write, so a listener that calls GetCoin gets the new total.
    WalletListener::announceCoins();
}

// The result has no floor at 0: 10 coins less 30 stores -20, so whether the player can pay must be
// settled before the call.
void GameConstan::TruCoin(int number) {
    // Negating INT_MIN would overflow; spending it is spending as much as can be.
    std::int64_t coins = std::int64_t{GetCoin()} - number;
    store().setInt("PlayerCoins", static_cast<int>(std::clamp<std::int64_t>(coins, std::numeric_limits<int>::min(),
                                                                            std::numeric_limits<int>::max())));
}

// Without a stored value the count starts at 3, so a first AddGem(2) stores 5.
int GameConstan::GetGem() { return SettingsStoreX::GetInt("PlayerGems1", 3); }

void GameConstan::AddGem(int number) {
    store().setInt("PlayerGems1", saturatingSum(GetGem(), number));
    WalletListener::announceGems();
}

int GameConstan::GetHeart() {
    maxHeart = 5;
    int v = SettingsStoreX::GetInt("PlayerHeart", 5);
    // A negative stored value is corrected in the store too, while one above the cap is lowered
    // only in the result.
    if (v < 0) {
        store().setInt("PlayerHeart", 0);
        v = 0;
    }
    return std::min(v, maxHeart);
}

void GameConstan::AddHeart(int number) {
    maxHeart = 5;
    // GetHeart gives 0 to 5, so -1 from 5 makes 4 and starts the countdown; -9 from 3 makes -6,
    // which the final write raises to 0.
    int v = saturatingSum(GetHeart(), number);
    if (v > maxHeart) v = maxHeart;
    // Any change that leaves fewer than the cap starts the refill countdown, unless one is running.
    if (v < maxHeart && !store().hasKey("sTimeDelayheart")) {
        LifeRefill::notificationHeart = true;
        LifeRefill::TimeDelayheart();
        plat::Log::info("time heart begin running-------");
    }
    store().setInt("PlayerHeart", std::clamp(v, 0, 5));
}

int GameConstan::GetNumberNotFire() { return SettingsStoreX::GetInt("numberNotFire", 0); }
int GameConstan::GetNumberDoubleCoin() { return SettingsStoreX::GetInt("numberDoubleCoin", 0); }
int GameConstan::GetNumberFastCook() { return SettingsStoreX::GetInt("numberFastCook", 0); }
void GameConstan::AddNumberNotFire(int number) { addStock("numberNotFire", number); }
void GameConstan::AddNumberDoubleCoin(int number) { addStock("numberDoubleCoin", number); }
void GameConstan::AddNumberFastCook(int number) { addStock("numberFastCook", number); }

int GameConstan::getNumberMission() { return SettingsStoreX::GetInt("Text_mission_done", 0); }

// Adds to the counter rather than replacing it: at 3, a change of 2 stores 5, while -4 leaves 3
// untouched.
void GameConstan::setNumberMission(int number) {
    int counter = saturatingSum(getNumberMission(), number);
    if (counter < 0) return;  // a change that would go below 0 is dropped
    store().setInt("Text_mission_done", counter);
    store().save();
}

// The level string is itself the settings key, so it must differ from the wallet's keys; a lower
// star count overwrites a higher one.
void GameConstan::isSaveStar(int star, const std::string& level) {
    store().setInt(level, star);
    store().save();
}

int GameConstan::getStar(const std::string& level) { return SettingsStoreX::GetInt(level, 0); }

// The ID serves as both key and value, so the key's presence marks it as saved.
void GameConstan::isSaveSomeThing(const std::string& ID) {
    store().setString(ID, ID);
    store().save();
}

void GameConstan::SetCurrent_XP(int number) { store().setInt("CurrentXP", number); }
void GameConstan::AddCurrent_XP(int number) { store().setInt("CurrentXP", saturatingSum(GetCurrent_XP(), number)); }
int GameConstan::GetCurrent_XP() { return SettingsStoreX::GetInt("CurrentXP", 0); }
int GameConstan::GetLanguage() { return SettingsStoreX::GetInt("Language", 1); }
void GameConstan::saveLanguage(int idLanguage) { store().setInt("Language", idLanguage); }

std::string GameConstan::convertTime(float timeLeft) {
    if (!std::isfinite(timeLeft)) timeLeft = 0;
    // Bounded so that the minutes fit an int; 125.7 gives 02:05, and 6000 gives 100:00, as the
    // width is only a minimum.
    double t = std::clamp<double>(timeLeft, -1e9, 1e9);
    int minutes = static_cast<int>(std::floor(t / 60.0));
    int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0)));
    return fmt::format("{:02d}:{:02d}", minutes, seconds);
}
