// The station controller of restaurant 1 and its goal-rule flags.
#pragma once

#include "engine/Component.h"
#include "stations/StationRuleFlags.h"

class DragButton : public eng::Behaviour<DragButton>, public StationRuleFlags<DragButton> {};
