// What the kitchen tutorials of restaurants 2 to 7 do: the day choice, the steps and the end of a day.
#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "hud/TutorialSteps.h"

struct KitchenTutorialPlan;
struct RestaurantProfile;

// One implementation for the six restaurants; each restaurant's class (TutorialRes2 to TutorialRes7) derives from
// it through KitchenTutorial, which gives it its restaurant and statics of its own. Restaurant 2 cooks its burrito
// in three pan stages (steps 0 to 16); restaurants 3 to 7 share a shorter lesson (steps 0 to 13).
class KitchenTutorialCore : public TutorialSteps {
public:
    eng::Ref<eng::GameObject> starAnim;               // copied onto each highlighted round pan
    // Taken from the level controller at activation: the first round pan, square pan, burrito and taco plates.
    eng::Ref<eng::GameObject> btnPanT1, btnPanV1, btnDish1, btnDish2;

    int restaurant() const { return restaurant_; }
    // Stores the step and shows it.
    void SetStep(int step) override;
    // Ends the day for good: the tutorial stops, hides, and its key `style` is stored.
    void FinishTutorial(std::string_view style) override;
    eng::GameObject* dayPlate(bool day2) const override { return (day2 ? btnDish2 : btnDish1).get(); }

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    explicit KitchenTutorialCore(int restaurant) : restaurant_(restaurant) {}
    KitchenTutorialCore(const KitchenTutorialCore&) = default;

    // The class's own statics.
    virtual int& currentStep() = 0;
    virtual bool& runningFlag() = 0;
    virtual void publish() = 0;
    // Clears the statics when they belong to this tutorial (or to none left).
    virtual void forget() = 0;

    void onEnable() override;
    void start() override;  // the day choice
    void onDestroy() override { forget(); }

private:
    const RestaurantProfile& profile() const;
    const KitchenTutorialPlan& plan() const;
    void runDay(int firstStep);
    void restaurant2Step(int step);
    void laterStep(int step);

    // A live copy of a pan on panel `onPanel`, with its state, clock and station behaviour.
    eng::GameObject* copyPan(const eng::Ref<eng::GameObject>& pan, int onPanel, bool star);
    eng::GameObject* copyPan(const eng::Ref<eng::GameObject>& pan, int onPanel, bool star, eng::Vec3 at);
    // Enables the copy's burrito animation and gives it the trigger.
    static void animate(eng::GameObject* copy, std::string_view trigger);
    void showHand(int onPanel) const;
    // The serving plate named `name` on panel `onPanel` gets the food code and pops.
    void fillServingPlate(int onPanel, std::string_view name, int code) const;
    void clearRoundPanStages() const;
    void clearSquarePanMeat() const;

    int restaurant_;
};
