// The kitchen tutorial of restaurant 6.
#pragma once

#include "hud/KitchenTutorial.h"

class TutorialRes6 : public KitchenTutorial<TutorialRes6, 6> {};
