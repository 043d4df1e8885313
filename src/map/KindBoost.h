// The boost kinds the boost shop lists.
#pragma once

enum class KindBoost { BoostTimer, BoostCustomer, Boost1, Boost2, Boost3, BoostHeart };
