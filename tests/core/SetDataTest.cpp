// Loading upgrade levels, pan and plate counts and cook times from the settings store.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CoreHarness.h"
#include "core/GameSetting.h"
#include "core/SetData.h"

namespace {

using S = GameSetting;

// Checks how SetData::InitValue() fills the static fields of GameSetting from the settings store,
// and that the tables naming those fields are consistent. The usual path is to store values under
// their keys, scramble the fields, call InitValue() and compare the fields. Scrambling matters
// because the fields are static and keep what an earlier test left in them. Restaurant 1 has
// fields of its own, while restaurants 2 to 7 are reached through S::restaurant(r), whose lists of
// field pointers run parallel to the key lists.
class SetDataTest : public test::CoreHarness {
protected:
    SetData setData;

    // Every field InitValue loads, set to a value no default has.
    void scramble() {
        // A field that InitValue() fails to load keeps -9 and so shows up in the comparison. A new
        // loaded field has to be added here to get the same protection.
        for (int* f : {&S::Round_Pan_Num, &S::Dish_Bugger_Num, &S::Square_Pan_Num, &S::Dish_Hotdog_Num, &S::MeatUp,
                       &S::SausageUp, &S::HotdogUp, &S::BurgerUp, &S::TomatoUp, &S::CokeUp, &S::FriedUp, &S::MachineUp,
                       &S::LettuceUp, &S::CheeseUp, &S::SodaUp, &S::ChetkupUp, &S::AlreadyReviewed})
            *f = -9;
        // Restaurant 1's times are floats, so they cannot join the int pointer lists.
        S::TimeMeat = S::TimeSausage = S::TimeSoda = S::TimeFried = -9;
        for (int r = 2; r <= 7; ++r) {
            for (int* f : S::restaurant(r)->levels) *f = -9;
            for (int* f : S::restaurant(r)->times) *f = -9;
        }
    }
};

TEST_F(SetDataTest, FreshInstallLoadsOnesAndSevensAndStoresNothing) {
    // Without this, fields that already held 1 or 7 would pass even if nothing were loaded.
    scramble();
    setData.InitValue();
    for (int f : {S::Round_Pan_Num, S::Dish_Bugger_Num, S::Square_Pan_Num, S::Dish_Hotdog_Num, S::MeatUp, S::SausageUp,
                  S::HotdogUp, S::BurgerUp, S::TomatoUp, S::CokeUp, S::FriedUp, S::MachineUp, S::LettuceUp, S::CheeseUp,
                  S::SodaUp, S::ChetkupUp})
        EXPECT_EQ(f, 1);
    for (float f : {S::TimeMeat, S::TimeSausage, S::TimeSoda, S::TimeFried}) EXPECT_FLOAT_EQ(f, 7.0f);
    for (int r = 2; r <= 7; ++r) {
        for (int* f : S::restaurant(r)->levels) EXPECT_EQ(*f, 1) << "restaurant " << r;
        for (int* f : S::restaurant(r)->times) EXPECT_EQ(*f, 7) << "restaurant " << r;
    }
    EXPECT_EQ(S::AlreadyReviewed, 0);
    // Falling back to a default must not write it to the store. Three keys are sampled: a pan
    // count, a prefixed level and a time.
    EXPECT_FALSE(store().hasKey("Pan1"));
    EXPECT_FALSE(store().hasKey("R7_NachoUp"));
    EXPECT_FALSE(store().hasKey("TimeMeat"));
}

TEST_F(SetDataTest, StoredValuesLoadUncheckedUnderTheirOwnNames) {
    struct Case {
        const char* key;
        int stored;
        const int* field;
    };
    // Values arrive as stored, with no lower limit: a stored 0 for "Disk2" stays 0 and does not
    // become the default 1. A key can differ from its field's name, and restaurant 2's keys have
    // no prefix.
    const Case cases[] = {
        {"Disk2", 0, &S::Dish_Hotdog_Num},
        {"MeatUp", 5, &S::MeatUp},
        {"ChetkupUp", 3, &S::ChetkupUp},
        {"GuacaoleUp", 2, &S::GuacaoleUp},
        {"MachineNachoUp", 3, &S::MachineNachoUp},
        {"TimeTaco", 4, &S::TimeTaco},
        {"R3_YorgurtUp", 2, &S::R3_YorgurtUp},
        {"R5_Soda2Up", 3, &S::R5_Soda2Up},
        {"R7_TimeMachineNacho", 5, &S::R7_TimeMachineNacho},
        {"AlreadyReviewed", 2, &S::AlreadyReviewed},
    };
    for (const Case& c : cases) store().setInt(c.key, c.stored);
    // Kept out of the table because TimeMeat is a float and the table points to ints.
    store().setInt("TimeMeat", 4);
    scramble();
    setData.InitValue();
    for (const Case& c : cases) EXPECT_EQ(*c.field, c.stored) << c.key;
    EXPECT_FLOAT_EQ(S::TimeMeat, 4.0f);
}

TEST_F(SetDataTest, EveryPrefixedKeyLoadsIntoItsOwnField) {
    // Gives each field its own number, so two swapped fields cannot go unnoticed. For restaurant
    // 3, level index 4 gets 304 and time index 1 gets 351. With 11 levels the highest level value
    // is 310, below the times at 350, and the highest time, 352, stays below restaurant 4's 400.
    for (int r = 2; r <= 7; ++r) {
        const S::Restaurant& fields = *S::restaurant(r);
        for (std::size_t i = 0; i < fields.levels.size(); ++i)
            store().setInt(std::string(fields.prefix) + std::string(S::levelKeys[i]), 100 * r + int(i));
        for (std::size_t i = 0; i < fields.times.size(); ++i)
            store().setInt(std::string(fields.prefix) + std::string(S::timeKeys[i]), 100 * r + 50 + int(i));
    }
    scramble();
    setData.InitValue();
    for (int r = 2; r <= 7; ++r) {
        const S::Restaurant& fields = *S::restaurant(r);
        for (std::size_t i = 0; i < fields.levels.size(); ++i)
            EXPECT_EQ(*fields.levels[i], 100 * r + int(i)) << fields.prefix << S::levelKeys[i];
        for (std::size_t i = 0; i < fields.times.size(); ++i)
            EXPECT_EQ(*fields.times[i], 100 * r + 50 + int(i)) << fields.prefix << S::timeKeys[i];
    }
}

TEST_F(SetDataTest, LeavesOtherRestaurantsPansAndTheirDrinkLevelsAlone) {
    // None of these keys may affect what is checked below: InitValue() leaves R3_CokeUp alone, and
    // the pan and plate counts come from restaurant 1's keys.
    store().setInt("R3_CokeUp", 2);
    store().setInt("Pan1Up", 3);
    store().setInt("R4_Disk2Up", 3);
    // Neither the stored 2 nor the default 1, so any load into this field would be noticed.
    S::R3_CokeUp = 0;
    setData.InitValue();
    EXPECT_EQ(S::R3_CokeUp, 0);
    EXPECT_EQ(S::Round_Pan_Num, 1) << "restaurant 1's counts, not restaurant 2's";
    EXPECT_EQ(S::Dish_Hotdog_Num, 1);
}

TEST(GameSettingTest, RestaurantTableCoversTwoToSevenWithDistinctFields) {
    EXPECT_EQ(S::restaurant(1), nullptr);
    EXPECT_EQ(S::restaurant(8), nullptr);
    EXPECT_EQ(S::restaurant(2)->prefix, "");
    // Comparing addresses proves that the index leads to this very field, whatever value it holds.
    EXPECT_EQ(&S::restaurant(2)->level(S::LevelField::BurritoUp), &S::BurritoUp);
    EXPECT_EQ(S::restaurant(3)->prefix, "R3_");
    EXPECT_EQ(S::restaurant(7)->prefix, "R7_");
    EXPECT_EQ(&S::restaurant(7)->level(S::LevelField::NachoUp), &S::R7_NachoUp);
    EXPECT_EQ(&S::restaurant(5)->time(S::TimeField::TimeTaco), &S::R5_TimeTaco);
    EXPECT_EQ(&S::restaurant(6)->price(S::PriceField::PriceSoda2), &S::R6_PriceSoda2);
    // A set drops duplicates, so a field listed twice makes it smaller than 6 * (11 + 3 + 10) =
    // 144.
    std::set<const int*> seen;
    for (int r = 2; r <= 7; ++r) {
        for (int* f : S::restaurant(r)->levels) seen.insert(f);
        for (int* f : S::restaurant(r)->times) seen.insert(f);
        for (int* f : S::restaurant(r)->prices) seen.insert(f);
    }
    EXPECT_EQ(seen.size(), 6u * (11 + 3 + 10));
}

// The enum values serve as indexes into the key lists, so both must keep the same order. Inserting
// a name in only one of them would shift the later entries and load values into the wrong fields.
TEST(GameSettingTest, EachNamedIndexPointsAtTheKeyOfItsName) {
    using L = S::LevelField;
    const std::pair<L, const char*> levels[] = {
        {L::BurritoUp, "BurritoUp"}, {L::TacoUp, "TacoUp"},         {L::Cheese2Up, "Cheese2Up"},
        {L::Meat2Up, "Meat2Up"},     {L::SaladUp, "SaladUp"},       {L::GuacaoleUp, "GuacaoleUp"},
        {L::ChilliUp, "ChilliUp"},   {L::YorgurtUp, "YorgurtUp"},   {L::Soda2Up, "Soda2Up"},
        {L::MachineNachoUp, "MachineNachoUp"}, {L::NachoUp, "NachoUp"}};
    for (auto [f, key] : levels) EXPECT_EQ(S::levelKeys[static_cast<std::size_t>(f)], key);
    using T = S::TimeField;
    const std::pair<T, const char*> times[] = {
        {T::TimeBurrito, "TimeBurrito"}, {T::TimeTaco, "TimeTaco"}, {T::TimeMachineNacho, "TimeMachineNacho"}};
    for (auto [f, key] : times) EXPECT_EQ(S::timeKeys[static_cast<std::size_t>(f)], key);
    using P = S::PriceField;
    const std::pair<P, const char*> prices[] = {
        {P::PriceBurrito, "PriceBurrito"}, {P::PriceTaco, "PriceTaco"},       {P::PriceCheese, "PriceCheese"},
        {P::PriceMeat2, "PriceMeat2"},     {P::PriceGuacaole, "PriceGuacaole"}, {P::PriceChilli, "PriceChilli"},
        {P::PriceYorgurt, "PriceYorgurt"}, {P::PriceSalad, "PriceSalad"},     {P::PriceSoda2, "PriceSoda2"},
        {P::PriceNacho, "PriceNacho"}};
    // Prices are looked up in priceNames, not in a key list, but the same order rule holds.
    for (auto [f, key] : prices) EXPECT_EQ(S::priceNames[static_cast<std::size_t>(f)], key);
}

}  // namespace
