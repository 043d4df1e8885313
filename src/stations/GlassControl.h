// The glass skin of restaurant 1: its empty glass at the restaurant's own drink level.
#pragma once

#include "stations/GlassSkin.h"
#include "stations/StationArt.h"

class GlassControl : public eng::Behaviour<GlassControl, GlassSkin> {
protected:
    std::optional<std::string> emptyGlass() const override { return StationArt::emptyGlass(1); }
};
