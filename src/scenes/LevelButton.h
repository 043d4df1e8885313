// A world map level button, as the maps lay out their levels and the map tutorial copies two of them.
#pragma once

#include "engine/Math.h"

class DragSelectLevel;

namespace eng {
class GameObject;
}

namespace scenes {

// "Level<n>": its picture, a first child holding the lock and the number, and the star picture below.
DragSelectLevel* levelButton(eng::GameObject* parent, int level, eng::Vec2 at);

}  // namespace scenes
