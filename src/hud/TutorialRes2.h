// The kitchen tutorial of restaurant 2.
#pragma once

#include "hud/KitchenTutorial.h"

class TutorialRes2 : public KitchenTutorial<TutorialRes2, 2> {};
