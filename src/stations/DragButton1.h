// The station controller of restaurant 2 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton1 : public eng::Behaviour<DragButton1>, public StationRuleFlags<DragButton1> {};
