// The kitchen tutorial of restaurant 3.
#pragma once

#include "hud/KitchenTutorial.h"

class TutorialRes3 : public KitchenTutorial<TutorialRes3, 3> {};
