// The kitchen tutorial of restaurant 7.
#pragma once

#include "hud/KitchenTutorial.h"

class TutorialRes7 : public KitchenTutorial<TutorialRes7, 7> {};
