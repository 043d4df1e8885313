// A marker component some popups carry; it does nothing.
#pragma once

#include "engine/Component.h"

class showadss : public eng::Behaviour<showadss> {};
