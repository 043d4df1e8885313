// The glass skin of restaurants 4 to 7: the empty glass of the restaurant the level belongs to.
#pragma once

#include "core/GameSetting.h"
#include "level/Restaurants.h"
#include "stations/GlassSkin.h"
#include "stations/StationArt.h"

class GlassControl4 : public eng::Behaviour<GlassControl4, GlassSkin> {
protected:
    std::optional<std::string> emptyGlass() const override {
        const int r = Restaurants::ofLevel(GameSetting::Num_Levels);
        if (r < 4) return std::nullopt;
        return StationArt::emptyGlass(r);
    }
};
