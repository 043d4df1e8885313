// The station controller of restaurant 7 and its goal-rule flags.
#pragma once

#include "hud/TutorialRes7.h"
#include "stations/BurritoStationOf.h"

class DragButton7 : public BurritoStationOf<DragButton7, TutorialRes7, 7> {};
