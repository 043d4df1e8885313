// The station controller of restaurant 5 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton5 : public eng::Behaviour<DragButton5>, public StationRuleFlags<DragButton5> {};
