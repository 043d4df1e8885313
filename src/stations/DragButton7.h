// The station controller of restaurant 7 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton7 : public eng::Behaviour<DragButton7>, public StationRuleFlags<DragButton7> {};
