// A glass skin shows its empty glass on every activation.
#include "stations/GlassSkin.h"

#include "stations/StationKit.h"

void GlassSkin::onEnable() {
    if (auto picture = emptyGlass()) StationKit::setSprite(imageGlass.get(), *picture);
}
