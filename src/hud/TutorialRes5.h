// The kitchen tutorial of restaurant 5.
#pragma once

#include "hud/KitchenTutorial.h"

class TutorialRes5 : public KitchenTutorial<TutorialRes5, 5> {};
