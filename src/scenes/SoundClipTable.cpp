// The clip paths of the sound player, the customers, the cook clocks, the burn, the upgrade star, the goal and
// won screens, the loading screen and the music.
#include "scenes/SoundClipTable.h"

#include <algorithm>
#include <string_view>

#include "core/BackgroudMusic.h"
#include "core/LoadingAnimation.h"
#include "hud/GameWin.h"
#include "hud/GoalPopup.h"
#include "scenes/CustomerTemplate.h"
#include "scenes/SoundManagerTemplate.h"
#include "scenes/kitchen/KitchenClock.h"
#include "stations/TimeCooking.h"
#include "upgrades/EffectUpgrade.h"

namespace scenes {

// Collects the clip paths from the constants of the code that plays them, then sorts the list and
// drops repeats, so a clip named in several tables comes out once.
std::vector<std::string> SoundClipTable::paths() {
    std::vector<std::string> out;
    // Each view is copied into a string of its own, so the result does not depend on the tables'
    // storage.
    auto add = [&](std::string_view p) { out.emplace_back(p); };
    // These entries hold bare names and need the folder in front; the ones below are added as they
    // stand.
    for (const SoundManagerClip& c : kSoundManagerClips) out.push_back(std::string(kSoundClipFolder) + std::string(c.name));
    add(kCustomerFootsteps);
    for (std::string_view p : kCustomerHellos) add(p);
    add(kCustomerEat);
    add(kCustomerDrink);
    for (std::string_view p : kCustomerAngry) add(p);
    for (std::string_view p : {kClockCooking, kClockPouring, kClockDone}) add(p);
    for (std::string_view p : {TimeCooking::kPattyBurn, TimeCooking::kSausageBurn}) add(p);
    for (std::string_view p : {EffectUpgrade::sound, EffectUpgrade::soundTopLevel}) add(p);
    for (std::string_view p : {GoalPopup::kJingleFirstGoals, GoalPopup::kJingleOtherGoals}) add(p);
    for (std::string_view p : GameWin::kStarJingles) add(p);
    add(LoadingAnimation::sound);
    add(BackgroudMusic::kMenuTrack);
    for (const auto& [scene, track] : BackgroudMusic::tracks()) add(track);
    std::sort(out.begin(), out.end());
    // unique removes only neighbouring repeats, so the sort must come first: b, a, b becomes a, b,
    // b and then a, b.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace scenes
