// The station controller of restaurant 6 and its goal-rule flags.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoStationOf.h"

class DragButton6 : public BurritoStationOf<DragButton6, TutorialState<6>, 6> {};
