// The glass skin of restaurant 2: its empty glass at the restaurant's own drink level.
#pragma once

#include "stations/GlassSkin.h"
#include "stations/StationArt.h"

class GlassControl1 : public eng::Behaviour<GlassControl1, GlassSkin> {
protected:
    std::optional<std::string> emptyGlass() const override { return StationArt::emptyGlass(2); }
};
