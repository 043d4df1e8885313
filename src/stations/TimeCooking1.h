// The cook clock of restaurant 2.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton1.h"

class TimeCooking1 : public BurritoClockOf<TimeCooking1, DragButton1, TutorialState<2>, 2> {};
