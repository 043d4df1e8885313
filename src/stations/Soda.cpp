// The drink machine takes its upgrade level's picture each time it is shown.
#include "stations/Soda.h"

#include "core/GameSetting.h"
#include "engine/GameObject.h"
#include "core/RestaurantProfile.h"
#include "stations/StationArt.h"
#include "stations/StationKit.h"

void Soda::onEnable() {
    imageSoda = gameObject()->getComponent<eng::Image>();
    // Restaurant 1's first drink level keeps the machine the scene shows.
    if (RestaurantProfile::restaurantOf(GameSetting::Num_Levels) == 1 && GameSetting::SodaUp < 2) return;
    if (auto picture = StationArt::fullDrink(GameSetting::Num_Levels)) StationKit::setSprite(imageSoda.get(), *picture);
}
