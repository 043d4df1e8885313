// The station controller of restaurant 3 and its goal-rule flags.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoStationOf.h"

class DragButton3 : public BurritoStationOf<DragButton3, TutorialState<3>, 3> {};
