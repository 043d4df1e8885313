// The side portion's picture, chosen once by the level's restaurant and its fries or nacho level.
#include "stations/Fried.h"

#include "core/GameSetting.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "stations/StationArt.h"
#include "stations/StationKit.h"

void Fried::start() {
    if (auto picture = StationArt::sidePortion(GameSetting::Num_Levels))
        StationKit::setSprite(gameObject()->getComponent<eng::Image>(), *picture);
}
