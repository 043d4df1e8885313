// The cook clock of restaurant 7.
#pragma once

#include "level/TutorialState.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton7.h"

class TimeCooking7 : public BurritoClockOf<TimeCooking7, DragButton7, TutorialState<7>, 7> {};
