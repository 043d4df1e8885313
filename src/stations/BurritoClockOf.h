// Gives a restaurant's cook clock class its restaurant, its station controller class and its tutorial.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "stations/BurritoClock.h"

template <class Self, class Station, class Tutorial, int Restaurant>
class BurritoClockOf : public eng::Behaviour<Self, BurritoClock> {
public:
    BurritoClockOf() : eng::Behaviour<Self, BurritoClock>(Restaurant) {}

protected:
    BurritoStation* findStation() const override { return this->gameObject()->template getComponentInParent<Station>(); }
    StationTutorial tutorial() const override { return StationTutorial::of<Tutorial>(); }
};
