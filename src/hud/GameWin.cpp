// The won screen's stars, progress keys, star bonus, presentation and continue button.
#include "hud/GameWin.h"

#include <climits>
#include <string>
#include <utility>

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/Immortal.h"
#include "core/SettingsStoreX.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/GoalIcons.h"
#include "hud/HudObjects.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "platform/SettingsStore.h"

namespace {

using GS = GameSetting;

plat::SettingsStore& store() { return plat::SettingsStore::current(); }

std::string plus(int amount) { return "+" + std::to_string(amount); }

// The bands leave levels 20, 60, 100 and 200 (coins) and 90 and 180 (gems) between them: each takes the band
// it closes, so the bonus only rises once a band is done.
struct CoinBand {
    // lastLevel is inclusive.
    int lastLevel, twoStars, threeStars;
};
// The rows must ascend, because coinBand takes the first one whose lastLevel is not below the
// level. Level 60 fails 60 <= 20 and takes the second row (50 or 150 coins); level 61 takes the
// third (100 or 300). INT_MAX lets the last row match every later level.
constexpr CoinBand kCoinBands[] = {{20, 25, 70}, {60, 50, 150}, {100, 100, 300}, {200, 200, 500}, {INT_MAX, 400, 800}};
constexpr std::pair<int, int> kGemBands[] = {{90, 1}, {180, 2}, {INT_MAX, 3}};

const CoinBand& coinBand(int level) {
    for (const CoinBand& b : kCoinBands)
        if (level <= b.lastLevel) return b;
    return kCoinBands[0];
}

}  // namespace

// There is no result of 0: a counter below STAR1 still gives one star, so this is meant for levels
// already won. Reaching a threshold exactly counts, so with STAR2 at 100 and STAR3 at 150, 99
// gives 1, 100 gives 2 and 150 gives 3.
int GameWin::starsFor(int counter) {
    if (counter < GS::STAR2) return 1;
    if (counter < GS::STAR3) return 2;
    return 3;
}

int GameWin::twoStarCoins(int level) { return coinBand(level).twoStars; }
int GameWin::threeStarCoins(int level) { return coinBand(level).threeStars; }

int GameWin::threeStarGems(int level) {
    for (auto [last, gems] : kGemBands)
        if (level <= last) return gems;
    return 0;
}

// Winning the unlocked level (or a later one) unlocks the next, keeps the better stars, marks the new level for
// the map and saves. A replay of an earlier level raises its stars only past both the stored stars and the
// level's own star value, and is saved by the win count right after. The best coins are kept either way.
void GameWin::storeProgress(int level, int stars, int coins) {
    const std::string n = std::to_string(level);
    const std::string starKey = "numberStar" + n;
    const int unlocked = SettingsStoreX::GetInt("Levels", 1);
    const int best = SettingsStoreX::GetInt(starKey, 0);
    // "Levels" holds the highest unlocked level. With 7 stored, winning level 7 gives 8 > 7 and
    // unlocks 8, while replaying level 5 gives 6 > 7, which fails and goes to the replay rule.
    if (level + 1 > unlocked) {
        store().setInt("Levels", level + 1);
        if (stars > best) store().setInt(starKey, stars);
        SettingsStoreX::SetBool("openNewLevel", true);
        store().save();
    } else if (stars > GS::STAR && stars > best) {
        store().setInt(starKey, stars);
    }
    const std::string scoreKey = std::string(GameConstan::highScore) + n;
    // On an unlocking win this is set after the save above, so it relies on the save in start() to
    // be written out.
    if (coins > SettingsStoreX::GetInt(scoreKey, 0)) store().setInt(scoreKey, coins);
}

void GameWin::onEnable() {
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PauseMusic();
    hud::hide(btnGreat);
    hud::show(fireWorkAnimation);
    // The tween changes nothing; it serves as a 0.7 s timer whose completion starts the star
    // drops.
    eng::Tween::value(gameObject(), 0, 1, 0.7f, [](float) {}).setOnComplete(this, "beginAnimationWin");
    // Repeats until onCompletedAnim cancels it at the end of the count-ups.
    invokeRepeating("sparkleStar", 1, 1.5f);
    if (Immortal* mixer = Immortal::instance.get()) mixer->MuteSound();

    const int type = GS::isFinish;
    score = GS::Current_Coins;
    int counter = GS::Current_Coins;
    // Stars are judged on the goal's own counter, while score stays the coins for every goal type.
    // Coin goals have no second counter, so its row is hidden through the icon's parent.
    if (GoalType::isCoinGoal(type)) {
        numberScore = 0;
        if (XPicon) XPicon->gameObject()->parent()->setActive(false);
    } else {
        counter = numberScore = GoalType::isHeartGoal(type) ? GS::Current_Heart : GS::Current_Gems;
        hud::setSprite(XPicon, GoalIcons::counter(type));
        hud::setText(txtXP, numberScore);
    }
    // star has to be set before storeProgress and SoundGameWin, and before start() picks the
    // button's delay from it.
    star = starsFor(counter);
    storeProgress(GS::Num_Levels, star, score);
    if (GameManage* level = GameManage::current()) level->_StateGame = true;
    SoundGameWin();
}

// Besides playing the jingle this pays the bonus, so each call adds coins or gems again for two or
// three stars. It must run once per win.
void GameWin::SoundGameWin() {
    if (star >= 1 && star <= 3) SoundManager::PlaySound(gameObject(), kStarJingles[star - 1]);
    const int n = GS::Num_Levels;
    if (star == 1) {
        hud::show(bonus0);
    } else if (star == 2) {
        const int coins = twoStarCoins(n);
        GameConstan::AddCoin(coins);
        hud::show(bonus3);
        hud::setText(bon3_txt, plus(coins));
    } else if (eng::Engine::get().random().range(1, 3) == 2) {  // 1 or 2, even chance
        const int coins = threeStarCoins(n);
        GameConstan::AddCoin(coins);
        hud::show(bonus2);
        hud::setText(bon2_txt, plus(coins));
    } else {
        const int gems = threeStarGems(n);
        GameConstan::AddGem(gems);
        hud::show(bonus1);
        hud::setText(bon1_txt, plus(gems));
    }
}

void GameWin::start() {
    // Three stars take one more drop, so the button waits half a second longer.
    invoke("showGreat", star == 3 ? 3.2f : 2.7f);
    if (GS::_gameState == GameState::isPlaying) GS::_gameState = GameState::isGameover;
    const int wins = store().getInt(GameConstan::KEY_INDEX_GAME_WIN, 0) + 1;
    store().setInt(GameConstan::KEY_INDEX_GAME_WIN, wins);
    store().save();
    // Level 30 skips the call, but its win has already been counted and saved.
    if (GS::Num_Levels != 30)
        if (GameManage* level = GameManage::current()) level->showRateCouter(wins);
}

void GameWin::showGreat() { hud::show(btnGreat); }

// The target of 3 only gets the first drop going: i is 0, so it cannot match and start the
// count-up early. Later steps are given the real star count.
void GameWin::beginAnimationWin() { startSequence(starStep(3)); }

// Each landing starts the next step, until i reaches the target. With two stars, step(3) drops
// slot 0, step(2) sees i = 1 and drops slot 1, and the next step(2) sees i = 2, starts the
// count-up and drops nothing more.
eng::Sequence GameWin::starStep(int target) {
    if (target == i) animText();
    co_await eng::waitSeconds(0.35);
    if (i < target) dropStar(i);
}

void GameWin::dropStar(int slot) {
    eng::Image* holder = imgStar[static_cast<std::size_t>(slot)].get();
    eng::GameObject* fallen = holder ? holder->gameObject()->child(0) : nullptr;
    auto landed = [this, slot] {
        // i has to rise before the next starStep, which compares it with the target and uses it as
        // the next slot.
        ++i;
        if (eng::Image* h = imgStar[static_cast<std::size_t>(slot)].get(); h && particalStar)
            eng::Engine::get().instantiate(particalStar, h->transform().position(), gameObject());
        startSequence(starStep(star));
    };
    // A slot without a star counts as landed at once; otherwise the chain would stop here and the
    // count-ups would never start.
    if (!fallen) {
        landed();
        return;
    }
    fallen->setActive(true);
    // The place set in the scene is where the star ends; it falls there from 130 units above.
    const eng::Vec3 rest = fallen->transform().localPosition;
    eng::Tween::moveLocal(fallen, rest, 0.25f).setFrom(rest + eng::Vec3{0, 130, 0}).setOnComplete(this, landed);
    // Two full turns either way, so the star lands at the angle it started with.
    const float turn = eng::Engine::get().random().range(0, 2) == 0 ? 720.0f : -720.0f;
    eng::Tween::rotateBy(fallen, turn, 0.25f);
}

void GameWin::animText() {
    hud::show(txtCoins);
    score = GS::Current_Coins;
    // The callback holds its own copy of the text reference and does not use this object. Its
    // completion leads on to animRunValues by name.
    eng::Tween::value(gameObject(), 0, static_cast<float>(score), 1, [text = txtCoins](float v) {
        hud::setText(text, plus(static_cast<int>(v)));
    }).setOnComplete(this, "animRunValues");
}

void GameWin::animRunValues() {
    if (eng::GameObject* round = xpRound.get()) {
        round->setActive(true);
        // The scene's own scale is read first as the target, so the object grows from nothing back
        // to that size, whatever it is.
        const eng::Vec3 size = round->transform().localScale;
        eng::Tween::scale(round, size, 0.5f).setFrom(eng::Vec3{});
    }
    hud::show(txtXP);
    // On coin goals this runs from 0 to 0, yet it is still needed, because its completion stops
    // the sparkle.
    eng::Tween::value(gameObject(), 0, static_cast<float>(numberScore), 1, [text = txtXP](float v) {
        hud::setText(text, static_cast<int>(v));
    }).setOnComplete(this, "onCompletedAnim");
}

void GameWin::onCompletedAnim() { cancelInvoke("sparkleStar"); }

void GameWin::sparkleStar() {
    eng::GameObject* sparkle = littleStar.get();
    if (!sparkle) return;
    // One run's tweens last from 0.5 s to 1.75 s, and the next run's begin at 2 s (1.5 s repeat
    // plus 0.5 s delay), so runs do not overlap. Longer tweens need a longer repeat in onEnable.
    eng::Tween::rotateBy(sparkle, 360, 1.25f).setDelay(0.5f);
    eng::Tween::scale(sparkle, {1.5f, 1.5f, 1.5f}, 0.625f).setDelay(0.5f);
    eng::Tween::scale(sparkle, {0.5f, 0.5f, 0.5f}, 0.625f).setDelay(1.125f);
}

bool GameWin::call(std::string_view method, const eng::Arg& arg) {
    // These names are the strings given to invoke, invokeRepeating and setOnComplete above; a
    // renamed method has to be changed in both places.
    static const eng::MethodTable<GameWin> table{
        {"beginAnimationWin", &GameWin::beginAnimationWin}, {"sparkleStar", &GameWin::sparkleStar},
        {"animRunValues", &GameWin::animRunValues},         {"onCompletedAnim", &GameWin::onCompletedAnim},
        {"showGreat", &GameWin::showGreat},                 {"SoundGameWin", &GameWin::SoundGameWin},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// A new Ref field has to be added here. particalStar is a Prefab, not a Ref, and is not passed.
void GameWin::remapRefs(eng::RefRemap& r) {
    for (auto* t : {&txtCoins, &txtXP, &bon1_txt, &bon2_txt, &bon3_txt}) r(*t);
    for (auto& s : imgStar) r(s);
    r(XPicon);
    for (auto* o : {&xpRound, &littleStar, &btnGreat, &bonus0, &bonus1, &bonus2, &bonus3, &fireWorkAnimation}) r(*o);
}
