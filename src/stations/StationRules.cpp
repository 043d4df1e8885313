// The per-restaurant table of the station controllers' goal-rule flags: the level's goal rules keep them.
#include "stations/StationRules.h"

#include "level/GoalRules.h"

bool* StationRules::burnFlag(int restaurant) { return GoalRules::burnFlag(restaurant); }
bool* StationRules::binFlag(int restaurant) { return GoalRules::binFlag(restaurant); }
void StationRules::clear(int restaurant) { GoalRules::clear(restaurant); }
