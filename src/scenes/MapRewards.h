// The world map's free rewards, gifts and missions: their map buttons and popups.
#pragma once

class BuyHeart;
class MapController;
class TopBarMap;

namespace eng {
class GameObject;
}

namespace scenes {

// Builds them over everything else on the canvas. The top bar's video button opens the one-gem video popup, and
// the video reward popup pays the life of the buy-life popup's video too.
void buildMapRewards(eng::GameObject* canvas, TopBarMap* top, BuyHeart* buyHeart, MapController* controller);

// The one-gem video popup that the top bar's video button opens, and the video reward popup that pays its gem and,
// when `buyHeart` is given, the buy-life popup's life: on the maps and on the upgrade screens.
void buildVideoRewards(eng::GameObject* canvas, TopBarMap* top, BuyHeart* buyHeart);

}  // namespace scenes
