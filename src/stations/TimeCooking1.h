// The cook clock of restaurant 2.
#pragma once

#include "hud/TutorialRes2.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton1.h"

class TimeCooking1 : public BurritoClockOf<TimeCooking1, DragButton1, TutorialRes2, 2> {};
