// The cook clock of restaurant 5.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton5.h"

class TimeCooking5 : public BurritoClockOf<TimeCooking5, DragButton5, TutorialState<5>, 5> {};
