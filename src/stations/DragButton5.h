// The station controller of restaurant 5 and its goal-rule flags.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoStationOf.h"

class DragButton5 : public BurritoStationOf<DragButton5, TutorialState<5>, 5> {};
