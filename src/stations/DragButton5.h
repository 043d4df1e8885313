// The station controller of restaurant 5 and its goal-rule flags.
#pragma once

#include "hud/TutorialRes5.h"
#include "stations/BurritoStationOf.h"

class DragButton5 : public BurritoStationOf<DragButton5, TutorialRes5, 5> {};
