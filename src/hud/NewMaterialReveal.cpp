// The reveal table of every restaurant, the first-frame check and the pop.
#include "hud/NewMaterialReveal.h"

#include <array>
#include <string_view>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "platform/SettingsStore.h"
#include "stations/DragButton.h"
#include "stations/StationFunction.h"
#include "upgrades/EffectUpgrade.h"

namespace {

// Decides whether this station button is the one its level introduces and, if so, pops it once per
// player. start takes the button's kind from the derived class, looks up the level's row and stops
// unless the kinds match and the row's key is still unset. It then stores the key and starts a
// sequence that waits, scales the button or the line's two objects up and back, and ends with a
// star effect. The tables are the only place that ties levels, kinds and keys together.
struct Entry {
    int level;  // restaurants 3 to 7: levels after the restaurant's first
    int foodId;
    std::string_view key;  // restaurants 3 to 7: after "R<n>_"
    bool line;
};

constexpr int kind(DragButton::Function f) { return static_cast<int>(f); }
constexpr int kind(StationFunction f) { return static_cast<int>(f); }

using R1 = DragButton::Function;
using R2 = StationFunction;

constexpr std::array<Entry, 6> kRestaurant1{{
    {3, kind(R1::Sausage), "OpenHotdog", true},
    {6, kind(R1::TuongCa), "OpenTuongCa", false},
    {7, kind(R1::Tomato), "OpenTomato", false},
    {8, kind(R1::Potato), "OpenPotato", false},
    {9, kind(R1::Lectuce), "OpenLectuce", false},
    {13, kind(R1::Chesse), "OpenChesse", false},
}};

constexpr std::array<Entry, 5> kRestaurant2{{
    {32, kind(R2::Taco), "OpenTaco", true},
    {33, kind(R2::Nacho), "OpenNacho", false},
    {34, kind(R2::Guacaole), "OpenGuacaole", false},
    {35, kind(R2::Chilli), "OpenChilli", false},
    {36, kind(R2::Yorgurt), "OpenYorgurt", false},
}};

// Restaurants 3 to 7 have no guacamole reveal.
constexpr std::array<Entry, 4> kLaterRestaurants{{
    {1, kind(R2::Taco), "OpenTaco", true},
    {2, kind(R2::Nacho), "OpenNacho", false},
    {3, kind(R2::Chilli), "OpenChilli", false},
    {4, kind(R2::Yorgurt), "OpenYorgurt", false},
}};

// The first entry whose level plus firstLevel equals the level wins, so a table should hold each
// level once. No match gives nothing, and the button stays idle.
template <std::size_t N>
std::optional<NewMaterialReveal::Row> find(const std::array<Entry, N>& entries, int level, int firstLevel,
                                           std::string_view prefix) {
    for (const Entry& e : entries)
        if (firstLevel + e.level == level)
            return NewMaterialReveal::Row{e.foodId, std::string(prefix) + std::string(e.key), e.line};
    return std::nullopt;
}

}  // namespace

std::optional<NewMaterialReveal::Row> NewMaterialReveal::rowFor(int restaurant, int level) {
    // Restaurants 1 and 2 list absolute levels, hence the base of 0 and no prefix: level 32 in
    // restaurant 2 gives "OpenTaco".
    if (restaurant == 1) return find(kRestaurant1, level, 0, "");
    if (restaurant == 2) return find(kRestaurant2, level, 0, "");
    const RestaurantProfile* profile = RestaurantProfile::of(restaurant);
    if (!profile) return std::nullopt;
    // Here levels are offsets: in restaurant 3, firstLevel + 1 gives the key "R3_OpenTaco", and
    // firstLevel itself has no reveal.
    return find(kLaterRestaurants, level, profile->firstLevel, "R" + std::to_string(restaurant) + "_");
}

void NewMaterialReveal::start() {
    const std::optional<int> kind = stationKind();
    if (!kind) return;
    const std::optional<Row> row = rowFor(restaurant_, GameSetting::Num_Levels);
    // Each station button runs this check, and the key is written only past it; otherwise a button
    // of another kind could use up the reveal.
    if (!row || row->foodId != *kind) return;
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (store.hasKey(row->key)) return;
    // Stored before the pop, so a level left early still counts the reveal as shown.
    store.setInt(row->key, 1);
    startSequence(reveal(row->line));
}

eng::Sequence NewMaterialReveal::reveal(bool line) {
    // With 0.3 s up and 0.3 s back, the star appears about 6.1 s after the start at normal speed.
    co_await eng::waitSeconds(popDelay);
    eng::GameObject* button = gameObject();
    if (!line) {
        pop(button, button);
        co_return;
    }
    // The line's first object gets its star on this button, the second on itself.
    const auto [first, second] = lineObjects();
    pop(first, button);
    pop(second, second);
}

void NewMaterialReveal::pop(eng::GameObject* o, eng::GameObject* starOn) {
    if (!o) return;
    // The callbacks run after this function has returned, so they hold references instead of raw
    // pointers and check that the popped object still exists before scaling it back.
    const eng::Ref<eng::GameObject> popped(o), star(starOn);
    eng::Tween::scale(o, popScale, popTime)
        .setRealTime()
        .setEase(eng::Ease::InBack)
        .setOnComplete([popped, star] {
            if (eng::GameObject* back = popped.get())
                eng::Tween::scale(back, eng::Vec3::one(), popTime).setOnComplete([star] {
                    EffectUpgrade::showOn(star.get());
                });
        });
}
