// The kitchen tutorial of restaurant 4.
#pragma once

#include "hud/KitchenTutorial.h"

class TutorialRes4 : public KitchenTutorial<TutorialRes4, 4> {};
