// The cook clock of restaurant 4.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton4.h"

class TimeCooking4 : public BurritoClockOf<TimeCooking4, DragButton4, TutorialState<4>, 4> {};
