// The cook clock of restaurant 3.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton3.h"

class TimeCooking3 : public BurritoClockOf<TimeCooking3, DragButton3, TutorialState<3>, 3> {};
