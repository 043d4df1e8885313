// The game's constants, the flags carried from scene to scene, and the wallet over the settings store.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/objLanguages.h"

#ifndef GAME_LINK_NEW_VERSION
// Applies only when the build has not defined the macro itself. Any value must be the same for
// every source file, because LINK_NEW_VERSION is an inline class member built from it and needs
// one definition across the program.
#define GAME_LINK_NEW_VERSION ""
#endif

// Fixes the game's tuning numbers and key strings at compile time and keeps its mutable state in
// static inline members, so every source file that includes the header shares one copy of each
// flag. No object is needed. A flag set in one scene keeps its value until some code writes it
// again: nothing here resets it on a scene load, so a scene that acts on a flag must reckon with
// what the one before left. The wallet functions near the end work on saved values, which outlast
// the process, unlike the flags.
class GameConstan {
public:
    // Scene build indices.
    static constexpr int id_scene_map = 2;
    // Maps, kitchens and upgrade screens share one run of indices, 2 to 17 with each number used
    // once, so a scene inserted in the middle shifts the ids after it.
    static constexpr int id_scene_map2 = 11;
    static constexpr int id_scene_gameplay = 3, id_scene_gameplay_1 = 6, id_scene_gameplay_3 = 8,
                         id_scene_gameplay_4 = 10, id_scene_gameplay_5 = 12, id_scene_gameplay_6 = 14,
                         id_scene_gameplay_7 = 16;
    // An upgrade id cannot be computed from its kitchen's id by one rule. It is one higher for the
    // plain pair (3 and 4) and for suffixes 5 to 7 (12 and 13), but one lower for suffixes 1, 3
    // and 4 (6 and 5, 8 and 7).
    static constexpr int id_scene_upgrade = 4, id_scene_upgrade_1 = 5, id_scene_upgrade_3 = 7, id_scene_upgrade_4 = 9,
                         id_scene_upgrade_5 = 13, id_scene_upgrade_6 = 15, id_scene_upgrade_7 = 17;

    // First level of each restaurant; levelRestaurant8 is one past the last level.
    static constexpr int levelRestaurant2 = 31, levelRestaurant3 = 71, levelRestaurant4 = 121, levelRestaurant5 = 161,
                         levelRestaurant6 = 201, levelRestaurant7 = 241, levelRestaurant8 = 281;

    // Timings, prices and limits.
    static constexpr float speedCus = 0.7f;
    // The three do not add up to time_customer_total: 11 + 15 + 25 is 51, not 32. The total is a
    // separate number that does not follow when one of these changes.
    static constexpr float time_customer_happy = 11.0f, time_customer_sad = 15.0f, time_customer_angry = 25.0f;
    static constexpr float time_customer_total = 32.0f;
    // The random waits in LevelQueries run from 5 to 7 as well, but from literals of their own, so
    // a change here does not reach them.
    static constexpr float randomTimeCus1 = 5.0f, randomTimeCus2 = 7.0f;
    static constexpr float timeBurger = 7.0f, timeHotDog = 7.0f, timeBurrito = 7.0f, timeTaCo = 7.0f;
    // One constant per restaurant, though all hold 7, so one kitchen can be tuned without moving
    // the rest.
    static constexpr float R3_timeBurrito = 7.0f, R4_timeBurrito = 7.0f, R5_timeBurrito = 7.0f, R6_timeBurrito = 7.0f,
                           R7_timeBurrito = 7.0f;
    static constexpr float R3_timeTaCo = 7.0f, R4_timeTaCo = 7.0f, R5_timeTaCo = 7.0f, R6_timeTaCo = 7.0f,
                           R7_timeTaCo = 7.0f;
    static constexpr int time_cookPizza = 3, time_cookCheese = 3, time_cookChilli = 3;
    static constexpr int coinRecycleBin = 3;
    static constexpr int MaxUpgrade = 3;
    static constexpr float timeCoutCombo = 1.0f;
    static constexpr float timeGoldPopUp = 5.0f;
    // LoadingAnimation repeats its animation every 3 seconds from a literal, not from this
    // constant; changing that pace takes an edit there.
    static constexpr int time_run_animation_loading = 3;
    static constexpr int levelOpenBoost1 = 6, levelOpenBoost2 = 10, levelOpenBoost3 = 15;
    static constexpr int levelTutorialUpgrade = 5;
    // LifeRefill starts its countdown with a literal 5 minutes and does not read this value, so
    // the two have to be changed separately.
    static constexpr float timeCoutHeart = 300.0f;
    static constexpr int gem_buyCus = 2, gem_buyTime = 2;
    static constexpr int gem_buyBoost = 5;
    static constexpr float _timeAds = 5.0f;
    static constexpr int number_top_FB_leaderbroad = 3;
    static constexpr int Test = 1;

    // Goal types that carry a rule.
    static constexpr int level_CustomerNoCustomerLeft = 5, level_TimeNoItemBurn = 6, level_TimeNoCustomerLeft = 8,
                         level_CustomerNoItemBurn = 11, level_NoItemsRecycleBin = 12,
                         level_CustomerHeartNoCustomerLeft = 14;

    // Mission kinds.
    static constexpr std::string_view Mission_No1 = "SERVE", Mission_No2 = "DRINK", Mission_No3 = "SANDWICH",
                                      Mission_No4 = "COINS", Mission_No5 = "TIPS", Mission_No6 = "LOSE",
                                      Mission_No7 = "THROW";

    // Customer animator parameters.
    static constexpr std::string_view State_Cus1 = "State1", State_Cus2 = "State2", State_Cus3 = "State3",
                                      State_Cus4 = "State4", State_Cus5 = "isState5", state_MoveCus = "Move";

    // Settings keys and remote-configuration keys.
    static constexpr std::string_view PATH_DATABASE = "PATH_DATABASE";
    static constexpr std::string_view PATH_PLIST = "PATH_PLIST";
    static constexpr std::string_view KEY_CONTENT_PLIST = "KEY_CONTENT_PLIST";
    // A saved value is found by this text, not by the constant's name. Tidying the spelling or the
    // uneven capitals would leave values stored under the old key unread.
    static constexpr std::string_view KEY_INDEX_GAME_WIN = "IndextGameWin", KEY_INDEX_GAME_LOST = "indextGameLost";
    static constexpr std::string_view KEY_ALREADY_RATE_GAME = "isAlreadyRateGame";
    static constexpr std::string_view is_show_congrast = "is_show_congrast";
    static constexpr std::string_view highScore = "highScoreLevel";
    static constexpr std::string_view isLoginFB = "isLoginFB";
    static constexpr std::string_view KEY_VERSION_CODE = "Version";
    static constexpr std::string_view custom_popup_name = "custom_popup_name", custom_popup_text = "custom_popup_text",
                                      custom_popup_url = "custom_popup_url",
                                      custom_popup_canShow = "CanshowCustomPopup";
    static constexpr std::string_view AdsOnMenu = "AdsOnMenu", AdsOnPause = "AdsOnPause";
    static constexpr std::string_view rateCounter1 = "rateCounter1", rateCounter2 = "rateCounter2",
                                      CanRate_ = "CanRate_", RateSystem = "RateSystem", rateText = "rateText",
                                      rateTextStand = "rateTextStand";
    static constexpr std::string_view numberCoinReward = "numberCoinReward", numberGemReward = "numberGemReward";
    static constexpr std::string_view numberCoinRewardCongRat = "numberCoinRewardCongRat",
                                      numberGemRewardCongRat = "numberGemRewardCongRat";
    static constexpr std::string_view KEY_PLIST_ON = "ON", KEY_PLIST_OFF = "OFF";
    static constexpr std::string_view databasePath = "URI=file:";
    static constexpr std::string_view LINK_PLIST = "";
    // The game's store page; a setting of the build.
    static constexpr std::string_view LINK_NEW_VERSION = GAME_LINK_NEW_VERSION;
    static constexpr std::string_view KEY_FORCE_UPDATE = "ForceUpdate", KEY_SBR_SHOW = "SBRShowEvery",
                                      TestMode_PN = "TestMode_PN", CongratualationText = "CongratualationText",
                                      is_show_new_version = "is_show_new_version", isReward5GemFB = "isReward5GemFB",
                                      score_level_1 = "score_level_1";
    static constexpr std::string_view path = "jar:file:";
    static constexpr std::string_view BOOST_TIMER = "btn-info-timer", BOOST_CUSTOMER = "btn-info-customer",
                                      BOOST_BOOST1 = "btn-info-boost1", BOOST_BOOST2 = "btn-info-boost2",
                                      BOOST_BOOST3 = "btn-info-boost3", BOOST_HEART = "btn-info-heart";

    // Flags and values shared across scenes for the life of the process; never saved.
    static inline std::string dataName = "Skilloro5.db";
    static inline bool notFire = false, doubleCoin = false, fastCooking = false;
    // Not constexpr, unlike the limits above, so it can change while the game runs; it is back at
    // 5 after a restart.
    static inline int maxHeart = 5;
    static inline bool whenNoheart = false;
    static inline int LevelUnlockWhenNoHeart = 0;
    static inline bool watchAds = false, Earn1GemVideo = false, ClosePopupEarn1GemVideo = false,
                       ClosePupupRewardAdsFreeMenu = false, isGemReward = false, isHeartReward = false;
    static inline bool IsGameWin = false;
    // Entry i holds (i + 1) * 100, so XP[0] is 100 and XP[9] is 1000. Index 10 is past the end,
    // and operator[] does not promise a check.
    static inline std::array<int, 10> XP = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    static inline std::array<int, 11> unlockFood = {3, 4, 5, 6, 7, 8, 32, 33, 34, 35, 36};
    // Empty until something fills it, so check the size before indexing.
    static inline std::vector<objLanguages> objLanguage;
    // Increments of the mission-progress writer, one per mission kind.
    static inline int _numberResultUpdate1 = 0, _numberResultUpdate2 = 0, _numberResultUpdate3 = 0,
                      _numberResultUpdate4 = 0, _numberResultUpdate5 = 0, _numberResultUpdate6 = 0,
                      _numberResultUpdate7 = 0;
    static inline int totallMissionDone = 0;
    // Starts true: until something writes it, the network counts as present. InternetChecker does
    // not write it; its two outcomes only go to the log.
    static inline bool internetAvailable = true;
    static inline bool watchAds1 = false, watchAds3 = false, HeatChoo = false, GemChoo = false, CloseGameobject = false;

    // Wallet. Coin and gem sums stop at the 32-bit limits.
    static int GetCoin();
    static void AddCoin(int number);  // announces the change: the map top bar redraws
    static void TruCoin(int number);  // no check, no refresh: callers check the balance first
    static int GetGem();
    static void AddGem(int number);  // announces the change: the map top bar and the buy-more offer redraw
    static int GetHeart();
    static void AddHeart(int number);

    static int GetNumberNotFire();
    static int GetNumberDoubleCoin();
    static int GetNumberFastCook();
    static void AddNumberNotFire(int number);
    static void AddNumberDoubleCoin(int number);
    static void AddNumberFastCook(int number);

    static int getNumberMission();
    static void setNumberMission(int number);

    static void isSaveStar(int star, const std::string& level);
    static int getStar(const std::string& level);
    static void isSaveSomeThing(const std::string& ID);

    static void SetCurrent_XP(int number);
    static void AddCurrent_XP(int number);
    static int GetCurrent_XP();
    static int GetLanguage();
    static void saveLanguage(int idLanguage);

    // "MM:SS" with at least two digits each: 75 gives "01:15".
    static std::string convertTime(float timeLeft);
};
