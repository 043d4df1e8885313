// The station controller of restaurant 7 and its goal-rule flags.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoStationOf.h"

class DragButton7 : public BurritoStationOf<DragButton7, TutorialState<7>, 7> {};
