// The process-wide run-time record: the level being played, its counters, upgrade levels, cook times, prices.
#pragma once

#include <any>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"

// Keeps the state of the current run in static variables that any scene can read or write
// directly, with no object and no locking. Restaurants 2 to 7 repeat one set of upgrade, time and
// price fields under different prefixes, and restaurant() gives access to such a set by number.
// The Restaurant it returns holds pointers to those same variables, so a write through it and a
// read by name see one value. Nothing in this class saves or loads; values stay until they are
// overwritten or the process ends, so a new level must reset what it relies on.
class GameSetting {
public:
    // Level being played (filled from the level database).
    static inline int Num_Levels = 0;
    static inline int CUS_NUM = 0;
    static inline int TIME_LEVEL = 0;
    static inline int STAR1 = 0, STAR2 = 0, STAR3 = 0;
    static inline int STAR = 0;
    static inline int TIME_CUS = 0;
    static inline int NUM_FOOD = 0;
    static inline int isFinish = 0;
    // Shortest and longest wait before the next customer; a usable pair even before any level row is read.
    static inline std::array<float, 2> ListTimeCusRandom = {5.0f, 7.0f};
    // Empty at the start, unlike the pair above, so check its size before indexing it.
    static inline std::vector<float> ListTimeCus;
    static inline int FoodID1 = 0, FoodID2 = 0, FoodID3 = 0;

    // Goal counters and state of the level.
    static inline int Current_Coins = 0;
    static inline int Current_Heart = 0;
    static inline int Current_Gems = 0;
    // A plain variable in memory, apart from the "CurrentXP" setting that GameConstan reads and
    // writes; neither follows the other.
    static inline int Current_XP = 0;
    // Starts as isPlaying, so code that runs before any level begins already sees a running game.
    static inline GameState _gameState = GameState::isPlaying;
    static inline bool isTestGame = false;

    // Pan and plate counts of the restaurant about to be played.
    static inline int Round_Pan_Num = 0;
    // These counts start at 0, so they have to be set before a scene builds its pans and plates
    // from them.
    static inline int Dish_Bugger_Num = 0;
    static inline int Square_Pan_Num = 0;
    static inline int Dish_Hotdog_Num = 0;

    // Upgrade levels, restaurant 1 (CokeUp also serves restaurant 2).
    static inline int BurgerUp = 0, HotdogUp = 0, MeatUp = 0, SausageUp = 0, TomatoUp = 0, LettuceUp = 0, CheeseUp = 0,
                      ChetkupUp = 0, CokeUp = 0, SodaUp = 0, FriedUp = 0, MachineUp = 0;
    // Upgrade levels, restaurants 2 to 7.
    static inline int BurritoUp = 0, TacoUp = 0, Cheese2Up = 0, Meat2Up = 0, GuacaoleUp = 0, ChilliUp = 0,
                      YorgurtUp = 0, SaladUp = 0, NachoUp = 0, MachineNachoUp = 0, Soda2Up = 0;
    // The field table pastes R3_ onto the restaurant 2 names, so each set needs exactly the same
    // endings. A new upgrade needs a field in all six sets, plus a place in LevelField, levelKeys,
    // the levels array and the macro.
    static inline int R3_BurritoUp = 0, R3_TacoUp = 0, R3_Cheese2Up = 0, R3_Meat2Up = 0, R3_GuacaoleUp = 0,
                      R3_ChilliUp = 0, R3_YorgurtUp = 0, R3_SaladUp = 0, R3_NachoUp = 0, R3_MachineNachoUp = 0,
                      R3_Soda2Up = 0;
    static inline int R4_BurritoUp = 0, R4_TacoUp = 0, R4_Cheese2Up = 0, R4_Meat2Up = 0, R4_GuacaoleUp = 0,
                      R4_ChilliUp = 0, R4_YorgurtUp = 0, R4_SaladUp = 0, R4_NachoUp = 0, R4_MachineNachoUp = 0,
                      R4_Soda2Up = 0;
    static inline int R5_BurritoUp = 0, R5_TacoUp = 0, R5_Cheese2Up = 0, R5_Meat2Up = 0, R5_GuacaoleUp = 0,
                      R5_ChilliUp = 0, R5_YorgurtUp = 0, R5_SaladUp = 0, R5_NachoUp = 0, R5_MachineNachoUp = 0,
                      R5_Soda2Up = 0;
    static inline int R6_BurritoUp = 0, R6_TacoUp = 0, R6_Cheese2Up = 0, R6_Meat2Up = 0, R6_GuacaoleUp = 0,
                      R6_ChilliUp = 0, R6_YorgurtUp = 0, R6_SaladUp = 0, R6_NachoUp = 0, R6_MachineNachoUp = 0,
                      R6_Soda2Up = 0;
    static inline int R7_BurritoUp = 0, R7_TacoUp = 0, R7_Cheese2Up = 0, R7_Meat2Up = 0, R7_GuacaoleUp = 0,
                      R7_ChilliUp = 0, R7_YorgurtUp = 0, R7_SaladUp = 0, R7_NachoUp = 0, R7_MachineNachoUp = 0,
                      R7_Soda2Up = 0;
    // Never assigned: the drink clocks of every restaurant follow CokeUp.
    static inline int R3_CokeUp = 0, R4_CokeUp = 0, R5_CokeUp = 0, R6_CokeUp = 0, R7_CokeUp = 0;

    // Cook times. Restaurant 1 keeps reals; restaurants 2 to 7 whole seconds.
    static inline float TimeMeat = 0, TimeSausage = 0, TimeSoda = 0, TimeFried = 0;
    // Starts at 7 rather than 0 like the restaurant 1 times above, so these are usable before
    // anything is loaded.
    static inline int TimeBurrito = 7, TimeTaco = 7, TimeMachineNacho = 7;
    static inline int R3_TimeBurrito = 7, R3_TimeTaco = 7, R3_TimeMachineNacho = 7;
    static inline int R4_TimeBurrito = 7, R4_TimeTaco = 7, R4_TimeMachineNacho = 7;
    static inline int R5_TimeBurrito = 7, R5_TimeTaco = 7, R5_TimeMachineNacho = 7;
    static inline int R6_TimeBurrito = 7, R6_TimeTaco = 7, R6_TimeMachineNacho = 7;
    static inline int R7_TimeBurrito = 7, R7_TimeTaco = 7, R7_TimeMachineNacho = 7;
    // Not part of any Restaurant entry, so these can be reached only by name.
    static inline int TimeBurger = 7, TimeHotdog = 7;

    // Sale prices of the restaurant being played.
    static inline int PriceMeat = 0, PriceSausage = 0, PriceHotdog = 0, PriceBurger = 0, PriceTomato = 0,
                      PriceLettuce = 0, PriceChesse = 0, PriceKetchup = 0, PriceSoda = 0, PricePotato = 0;
    // PriceCheese here and PriceChesse in the group above are different variables; mixing them up
    // compiles without complaint.
    static inline int PriceBurrito = 0, PriceTaco = 0, PriceCheese = 0, PriceMeat2 = 0, PriceGuacaole = 0,
                      PriceChilli = 0, PriceYorgurt = 0, PriceSalad = 0, PriceSoda2 = 0, PriceNacho = 0;
    static inline int R3_PriceBurrito = 0, R3_PriceTaco = 0, R3_PriceCheese = 0, R3_PriceMeat2 = 0,
                      R3_PriceGuacaole = 0, R3_PriceChilli = 0, R3_PriceYorgurt = 0, R3_PriceSalad = 0,
                      R3_PriceSoda2 = 0, R3_PriceNacho = 0;
    static inline int R4_PriceBurrito = 0, R4_PriceTaco = 0, R4_PriceCheese = 0, R4_PriceMeat2 = 0,
                      R4_PriceGuacaole = 0, R4_PriceChilli = 0, R4_PriceYorgurt = 0, R4_PriceSalad = 0,
                      R4_PriceSoda2 = 0, R4_PriceNacho = 0;
    static inline int R5_PriceBurrito = 0, R5_PriceTaco = 0, R5_PriceCheese = 0, R5_PriceMeat2 = 0,
                      R5_PriceGuacaole = 0, R5_PriceChilli = 0, R5_PriceYorgurt = 0, R5_PriceSalad = 0,
                      R5_PriceSoda2 = 0, R5_PriceNacho = 0;
    static inline int R6_PriceBurrito = 0, R6_PriceTaco = 0, R6_PriceCheese = 0, R6_PriceMeat2 = 0,
                      R6_PriceGuacaole = 0, R6_PriceChilli = 0, R6_PriceYorgurt = 0, R6_PriceSalad = 0,
                      R6_PriceSoda2 = 0, R6_PriceNacho = 0;
    static inline int R7_PriceBurrito = 0, R7_PriceTaco = 0, R7_PriceCheese = 0, R7_PriceMeat2 = 0,
                      R7_PriceGuacaole = 0, R7_PriceChilli = 0, R7_PriceYorgurt = 0, R7_PriceSalad = 0,
                      R7_PriceSoda2 = 0, R7_PriceNacho = 0;

    // Other fields.
    static inline int PlayerCoins = 0;
    // Starts at the same 3 that GameConstan::GetGem uses as its fallback, but it is a separate
    // copy that AddGem does not update.
    static inline int PlayerGems = 3;
    static inline bool unlock_aLl_level = false;
    static inline int AlreadyReviewed = 0;
    static inline bool isFBLogin = false;
    // std::any hands a value back only as the exact type stored. A string literal goes in as const
    // char*, so asking for std::string fails unless one was stored explicitly.
    static inline std::map<std::string, std::any> parameters;
    static inline int XP_COINS = 0, COINS_LEVEL = 0, TIME_COOK_MEAT = 0, TIME_COOK_SAUSAGE = 0, TIME_COOK_SODA = 0;
    static inline bool isHasInternet = false;

    // Positions in Restaurant::levels, times and prices, named after restaurant 2's fields.
    enum class LevelField : std::size_t {
        // Each position selects both the pointer and its key: SaladUp is 4, so it picks levels[4]
        // and levelKeys[4]. Reordering these names alone would silently read another upgrade.
        BurritoUp, TacoUp, Cheese2Up, Meat2Up, SaladUp, GuacaoleUp, ChilliUp, YorgurtUp, Soda2Up, MachineNachoUp,
        NachoUp,
    };
    enum class TimeField : std::size_t { TimeBurrito, TimeTaco, TimeMachineNacho };
    // The order differs from LevelField, where SaladUp is 4 while PriceSalad is 7 here, so a
    // position from one enum must not be used with the other.
    enum class PriceField : std::size_t {
        PriceBurrito, PriceTaco, PriceCheese, PriceMeat2, PriceGuacaole, PriceChilli, PriceYorgurt, PriceSalad,
        PriceSoda2, PriceNacho,
    };

    // The per-restaurant fields of restaurants 2 to 7, which share restaurant 2's key names behind a prefix.
    struct Restaurant {
        // Put in front of a key it gives the full name: "R3_" and "TacoUp" make "R3_TacoUp". The
        // view points at a literal, so it stays valid for the whole run.
        std::string_view prefix;  // "" for restaurant 2, "R3_" to "R7_"
        // In the order of levelKeys, timeKeys and priceNames.
        std::array<int*, 11> levels;
        // Points at the static fields and owns nothing; every slot must be set, because the
        // accessors below dereference without a check.
        std::array<int*, 3> times;
        std::array<int*, 10> prices;

        // Const protects the pointers, not the ints behind them, so writing works through the
        // const Restaurant that restaurant() returns: restaurant(3)->level(LevelField::TacoUp) = 2
        // sets R3_TacoUp.
        int& level(LevelField f) const { return *levels[static_cast<std::size_t>(f)]; }
        int& time(TimeField f) const { return *times[static_cast<std::size_t>(f)]; }
        int& price(PriceField f) const { return *prices[static_cast<std::size_t>(f)]; }
    };
    // The array size is fixed at 11: an extra name fails to compile, but a missing one would just
    // leave an empty view at the end.
    static constexpr std::array<std::string_view, 11> levelKeys = {
        "BurritoUp", "TacoUp",    "Cheese2Up", "Meat2Up",        "SaladUp", "GuacaoleUp",
        "ChilliUp",  "YorgurtUp", "Soda2Up",   "MachineNachoUp", "NachoUp"};
    static constexpr std::array<std::string_view, 3> timeKeys = {"TimeBurrito", "TimeTaco", "TimeMachineNacho"};
    // Follows PriceField position by position, so PriceSalad at 7 matches priceNames[7] and
    // prices[7].
    static constexpr std::array<std::string_view, 10> priceNames = {
        "PriceBurrito", "PriceTaco",    "PriceCheese", "PriceMeat2", "PriceGuacaole",
        "PriceChilli",  "PriceYorgurt", "PriceSalad",  "PriceSoda2", "PriceNacho"};
    // Restaurant 2 to 7; nullptr for any other number.
    static const Restaurant* restaurant(int number);

    // Hooks without effect: they mark where a notice or a notification would be shown.
    static void showNoInternetPopup() {}
    static void PopupNotEnoughGem();
    static void PopupNotEnoughCoin();
    static void showHasNewVersionAskToUpdatePopup() {}
    static void showHasNewVersionForceUpdatePopup() {}
    static void customPopup(const std::string& title, const std::string& content, const std::string& url);
    static void PopupAlertConfirm(const std::string& title, const std::string& content, const std::string& nameButton);
    // Takes the text first and the minutes second, the reverse of ScheduleNotification.
    static void showLocalNotification(const std::string& content, float numberMinutes);
    static void ScheduleNotification(float numberMinutes, const std::string& content);
    static void RegisterForNotification() {}
};
