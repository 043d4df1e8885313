// The product tables: settings keys, run-time fields, upgrade-table ids, pictures and press kinds.
#include "upgrades/UpgradeProducts.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"

namespace {

using S = GameSetting;

// The pan, plate and drink keys are the restaurant profile's, which the level popup loads before a level.
void useProfileKeys(std::vector<UpgradeProduct>& t, int restaurant, std::array<std::size_t, 4> countTypes,
                    std::size_t drinkType) {
    // The pointer is used without a test, so the number must have a profile; the callers below
    // pass 1 to 7.
    const RestaurantProfile& profile = *RestaurantProfile::of(restaurant);
    for (std::size_t i = 0; i < countTypes.size(); ++i) {
        // Position i in countTypes names the row that takes the profile's key i. With {0, 3, 1,
        // 2}, key 1 goes to row 3 and key 3 to row 2.
        t[countTypes[i]].key = std::string(profile.countKeys[i]);
        // The mark makes the tile start from level 1 when this restaurant has no stored value,
        // instead of keeping a count loaded for another one.
        t[countTypes[i]].sharedLevel = true;
    }
    t[drinkType].key = std::string(profile.drinkKey);
    t[drinkType].sharedLevel = true;
}
using P = UpgradeProduct::Pictures;
using K = UpgradeProduct::Press;

// Builds the rows in enumeration order, so a row's index equals its type. UpgradeProducts::find
// and the indexed assignments below depend on that, so a row can't be moved or inserted alone.
std::vector<UpgradeProduct> restaurant1() {
    auto item = [](int type, std::string_view name, int id, std::string key, int* level, P pictures, K press,
                   std::string_view art) {
        // The time key starts empty and both time pointers null, so hasCookTime is false until a
        // row is given its key.
        return UpgradeProduct{type, name, id, std::move(key), level, pictures, press, {}, nullptr, nullptr, art};
    };
    // The third value is the id used to query the upgrade table and follows its own order:
    // Dish_Hotdog is type 2 but id 4. Coke uses the Count press yet has no time key, so buying it
    // changes the level and no cook time.
    std::vector<UpgradeProduct> t{
        item(0, "Round_Pan", 1, "Pan1", &S::Round_Pan_Num, P::Count, K::Count, "pan"),
        item(1, "Square_Pan", 2, "Pan2", &S::Square_Pan_Num, P::Count, K::Count, "pan_square"),
        item(2, "Dish_Hotdog", 4, "Disk2", &S::Dish_Hotdog_Num, P::Count, K::Plate, "dish_hotdog"),
        item(3, "Dish_Bugger", 3, "Disk1", &S::Dish_Bugger_Num, P::Count, K::Plate, "dish_burger"),
        item(4, "Burger", 6, "BurgerUp", &S::BurgerUp, P::Single, K::Value, "burgerbun"),
        item(5, "Hotdog", 5, "HotdogUp", &S::HotdogUp, P::Count, K::Value, "hotdogbun"),
        item(6, "Meat", 8, "MeatUp", &S::MeatUp, P::Single, K::Value, "meat"),
        item(7, "Sausage", 7, "SausageUp", &S::SausageUp, P::Single, K::Value, "sausage"),
        item(8, "Tomato", 9, "TomatoUp", &S::TomatoUp, P::Single, K::Value, "tomato"),
        item(9, "Chetkup", 10, "ChetkupUp", &S::ChetkupUp, P::Single, K::Value, "ketchup"),
        item(10, "Coke", 16, "CokeUp", &S::CokeUp, P::Single, K::Count, "drink_machine"),
        item(11, "Soda", 11, "SodaUp", &S::SodaUp, P::Single, K::Value, "soda"),
        item(12, "Chesse", 12, "CheeseUp", &S::CheeseUp, P::Single, K::Value, "cheese"),
        item(13, "Lettuce", 13, "LettuceUp", &S::LettuceUp, P::Single, K::Value, "lettuce"),
        item(14, "Machine", 14, "MachineUp", &S::MachineUp, P::Single, K::Value, "fries_machine"),
        item(15, "Fried", 15, "FriedUp", &S::FriedUp, P::Single, K::Value, "fries"),
    };
    // The pans' Count press hands over the next rank's value, and the purchase writes it to this
    // key and to the float field: row 0 sets the meat time, row 1 the sausage time.
    t[0].timeKey = "TimeMeat";
    t[0].timeReal = &S::TimeMeat;
    t[1].timeKey = "TimeSausage";
    t[1].timeReal = &S::TimeSausage;
    // Round pans, first-line plates, square pans, second-line plates.
    useProfileKeys(t, 1, {0, 3, 1, 2}, 10);
    return t;
}

// One builder serves restaurants 2 to 7, which differ only in their key prefix, their own level
// and time fields and their profile keys. Rows are again indexed by type.
std::vector<UpgradeProduct> laterRestaurant(int number) {
    using L = S::LevelField;
    const S::Restaurant& r = *S::restaurant(number);
    // Goes in front of each key: a prefix of "R3_" turns "TacoUp" into "R3_TacoUp".
    const std::string prefix(r.prefix);
    auto item = [&](int type, std::string_view name, int id, std::string_view key, int* level, P pictures, K press,
                    std::string_view art) {
        return UpgradeProduct{type, name, id, prefix + std::string(key), level, pictures, press, {}, nullptr, nullptr,
                              art};
    };
    // The table keeps this address for the rest of the run, so the level field behind it must
    // never move.
    auto field = [&](L f) { return &r.level(f); };
    // Pans, plates and Coke point at the same GameSetting fields as in restaurant 1, while the
    // other rows use the restaurant's own. The keys given here to those five shared rows are
    // replaced by useProfileKeys at the end.
    std::vector<UpgradeProduct> t{
        item(0, "Pan_Burrito", 1, "Pan1Up", &S::Round_Pan_Num, P::Count, K::Count, "pan"),
        item(1, "Pan_Taco", 2, "Pan2Up", &S::Square_Pan_Num, P::Count, K::Count, "pan_square"),
        item(2, "Dish_Burrito", 3, "Disk1Up", &S::Dish_Bugger_Num, P::Count, K::Plate, "dish_burrito"),
        item(3, "Dish_Taco", 4, "Disk2Up", &S::Dish_Hotdog_Num, P::Count, K::Plate, "dish_taco"),
        item(4, "Burrito", 5, "BurritoUp", field(L::BurritoUp), P::Single, K::Value, "burrito"),
        item(5, "Taco", 6, "TacoUp", field(L::TacoUp), P::Count, K::Value, "taco"),
        item(6, "Cheese", 7, "Cheese2Up", field(L::Cheese2Up), P::Single, K::Value, "cheese"),
        item(7, "Meat", 8, "Meat2Up", field(L::Meat2Up), P::Single, K::Value, "meat"),
        item(8, "Guacaole", 10, "GuacaoleUp", field(L::GuacaoleUp), P::Single, K::Value, "guacamole"),
        item(9, "Chilli", 11, "ChilliUp", field(L::ChilliUp), P::Single, K::Value, "chilli"),
        item(10, "Yorgurt", 12, "YorgurtUp", field(L::YorgurtUp), P::Single, K::Value, "yogurt"),
        item(11, "Salad", 9, "SaladUp", field(L::SaladUp), P::Single, K::Value, "salad"),
        item(12, "Nacho", 14, "NachoUp", field(L::NachoUp), P::Single, K::Value, "nacho"),
        item(13, "Soda", 13, "Soda2Up", field(L::Soda2Up), P::Single, K::Value, "soda"),
        item(14, "MachineNacho", 15, "MachineNachoUp", field(L::MachineNachoUp), P::Single, K::Count,
             "nacho_machine"),
        item(15, "Coke", 16, "CokeUp", &S::CokeUp, P::None, K::Count, "drink_machine"),
    };
    // The pans and the nacho machine bring their cook times.
    using T = S::TimeField;
    // The first number of each pair is a row index, which is also the type: 14 is MachineNacho.
    const std::array<std::pair<std::size_t, T>, 3> timed{{{0, T::TimeBurrito}, {1, T::TimeTaco}, {14, T::TimeMachineNacho}}};
    for (const auto& [i, f] : timed) {
        // The enumerator doubles as an index into timeKeys, so both must keep the same order.
        t[i].timeKey = prefix + std::string(S::timeKeys[static_cast<std::size_t>(f)]);
        t[i].timeWhole = &r.time(f);
    }
    // Rows 2 and 3 hold the first-line and second-line plates here, the reverse of restaurant 1,
    // hence 2 before 3 in this list.
    useProfileKeys(t, number, {0, 2, 1, 3}, 15);
    return t;
}

}  // namespace

// The first call builds all seven tables, whatever number it asks for. They are static and never
// change, so the spans and row pointers handed out stay valid while the program runs.
std::span<const UpgradeProduct> UpgradeProducts::of(int restaurant) {
    static const std::array<std::vector<UpgradeProduct>, 7> tables{restaurant1(),       laterRestaurant(2),
                                                                   laterRestaurant(3), laterRestaurant(4),
                                                                   laterRestaurant(5), laterRestaurant(6),
                                                                   laterRestaurant(7)};
    if (restaurant < 1 || restaurant > 7) return {};
    return tables[static_cast<std::size_t>(restaurant - 1)];
}

const UpgradeProduct* UpgradeProducts::find(int restaurant, int type) {
    const auto table = of(restaurant);
    // The type is used as the index: find(2, 5) gives the Taco row. An unknown restaurant has an
    // empty table, so every type ends here.
    if (type < 0 || static_cast<std::size_t>(type) >= table.size()) return nullptr;
    return &table[static_cast<std::size_t>(type)];
}
