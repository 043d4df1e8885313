// The serving handler of one of restaurants 2 to 7: the restaurant's tutorial ends with its first serve.
#pragma once

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/ServingHandler.h"
#include "level/LevelTutorial.h"

template <class Self, class Tutorial>
class KitchenServingHandler : public eng::Behaviour<Self, ServingHandler> {
public:
    explicit KitchenServingHandler(int restaurant) : eng::Behaviour<Self, ServingHandler>(restaurant) {}

protected:
    bool tutorialRuns() const override { return Tutorial::isTutorial; }

    // On the second-day level the day-2 tutorial ends and the first taco plate's dish hides; on any other
    // level the day-1 tutorial ends and the first burrito plate's dish hides. The tutorial's stand-in plate was
    // served for that plate, so its dish is gone too: its food code is cleared, and no hidden dish is served later.
    void tutorialServed() override {
        LevelTutorial* t = Tutorial::plugged.get();
        const RestaurantProfile* p = RestaurantProfile::of(this->restaurant());
        if (!t || !p) return;
        const bool day2 = GameSetting::Num_Levels == p->day2Level;
        t->FinishTutorial(day2 ? p->tutorialDay2 : p->tutorialDay1);
        eng::GameObject* plate = t->dayPlate(day2);
        if (!plate) return;
        if (eng::GameObject* dish = plate->find(day2 ? "Taco" : "Burrito")) dish->setActive(false);
        if (auto* real = plate->getComponent<ServingHandler>()) real->idFood = 0;
    }
};
