// The glass skin of restaurant 3: its empty glass at the restaurant's own drink level.
#pragma once

#include "stations/GlassSkin.h"
#include "stations/StationArt.h"

class GlassControl3 : public eng::Behaviour<GlassControl3, GlassSkin> {
protected:
    std::optional<std::string> emptyGlass() const override { return StationArt::emptyGlass(3); }
};
