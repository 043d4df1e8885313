// Marks every kitchen tutorial, lesson and info panel as done, so that levels played by tests and benchmarks
// start as a returning player's do, whatever the tutorials come to run.
#pragma once

#include <string_view>

#include "core/RestaurantProfile.h"
#include "platform/SettingsStore.h"

namespace test {

// Restaurant 1's lessons and info panels, stored once each is seen; the day tutorials of all seven come from
// the restaurant profiles.
inline constexpr std::string_view kRestaurant1Lessons[] = {
    "TutorialCheese",   "TutorialBin",     "TutorialFry",      "TutorialHotdog",         "TutorialKetchup",
    "TutorialLecture",  "TutorialTomato",  "TutorialTimer",    "TutorialCustomerHungry", "TutorialGem",
    "TutorialHeart",    "TutorialSubHeart", "TutorialItemBurn",
};

inline void storeTutorialsDone(plat::SettingsStore& store) {
    for (int r = 1; r <= RestaurantProfile::count; ++r) {
        store.setInt(RestaurantProfile::of(r)->tutorialDay1, 1);
        store.setInt(RestaurantProfile::of(r)->tutorialDay2, 1);
    }
    for (std::string_view key : kRestaurant1Lessons) store.setInt(key, 1);
}

// The world map's tutorial steps, stored as each is done; with all of them the map creates no tutorial.
inline constexpr std::string_view kMapLessons[] = {"TutorialMap1",   "TutorialMap2",   "TutorialBoost1",
                                                   "TutorialBoost2", "TutorialBoost3", "TutorialSubHeart"};

inline void storeMapTutorialsDone(plat::SettingsStore& store) {
    for (std::string_view key : kMapLessons) store.setInt(key, 1);
}

}  // namespace test
