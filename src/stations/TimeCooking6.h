// The cook clock of restaurant 6.
#pragma once

#include "hud/TutorialRes6.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton6.h"

class TimeCooking6 : public BurritoClockOf<TimeCooking6, DragButton6, TutorialRes6, 6> {};
