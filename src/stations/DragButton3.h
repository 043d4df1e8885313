// The station controller of restaurant 3 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton3 : public eng::Behaviour<DragButton3>, public StationRuleFlags<DragButton3> {};
