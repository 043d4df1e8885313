// The cook clock of restaurant 6.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton6.h"

class TimeCooking6 : public BurritoClockOf<TimeCooking6, DragButton6, TutorialState<6>, 6> {};
