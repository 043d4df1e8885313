// The station controller of restaurant 6 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton6 : public eng::Behaviour<DragButton6>, public StationRuleFlags<DragButton6> {};
