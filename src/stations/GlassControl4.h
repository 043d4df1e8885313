// The glass skin of restaurants 4 to 7: the empty glass of the restaurant the level belongs to.
#pragma once

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "stations/GlassSkin.h"
#include "stations/StationArt.h"

class GlassControl4 : public eng::Behaviour<GlassControl4, GlassSkin> {
protected:
    std::optional<std::string> emptyGlass() const override {
        const int r = RestaurantProfile::restaurantOf(GameSetting::Num_Levels);
        if (r < 4) return std::nullopt;
        return StationArt::emptyGlass(r);
    }
};
