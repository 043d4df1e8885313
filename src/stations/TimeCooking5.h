// The cook clock of restaurant 5.
#pragma once

#include "hud/TutorialRes5.h"
#include "stations/BurritoClockOf.h"
#include "stations/DragButton5.h"

class TimeCooking5 : public BurritoClockOf<TimeCooking5, DragButton5, TutorialRes5, 5> {};
