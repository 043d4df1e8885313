// The station controller of restaurant 4 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton4 : public eng::Behaviour<DragButton4>, public StationRuleFlags<DragButton4> {};
