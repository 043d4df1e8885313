// The cook clock of restaurant 4.
#pragma once

#include "hud/TutorialRes4.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton4.h"

class TimeCooking4 : public BurritoClockOf<TimeCooking4, DragButton4, TutorialRes4, 4> {};
