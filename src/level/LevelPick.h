// The step between picking a level and playing it, shared by the map's level pick and the desktop's --level.
#pragma once

class LevelQueries;

class LevelPick {
public:
    // Makes `level` the level about to be played: Num_Levels and its rows from the level database (what the
    // map's level button does), then its restaurant's counts (what the level popup does). Returns the build index
    // of its kitchen, or -1 for a level outside the restaurants (then nothing changes).
    static int prepare(int level, LevelQueries& queries);
    // The same through queries().
    static int prepare(int level);
    // The level being played again (Replay, restart): prepare(Num_Levels).
    static int reload();

    // The map's published level queries, or the process-wide ones when no map has run (tests, --level).
    static LevelQueries& queries();

    // Num_Levels and the level's GamePlay, TimeInitCus and Food rows.
    static void loadRows(int level, LevelQueries& queries);
    // The pan and plate counts and the drink machine level of the level's restaurant, from its own settings keys
    // (an absent key stores 1), into the shared fields; false (nothing changes) for a level outside the restaurants.
    static bool loadRestaurantCounts(int level);
    // What a level pick stores besides the level's rows, shared by the map's level button and buy-life popup: the
    // boost unlock key of levels 6, 10 and 15, and the rank-1 cook times "TimeHotdog" and "TimeBurger" when they
    // are absent or 0.
    static void storeBoostUnlock(int level);
    static void seedCookTimes();
};
