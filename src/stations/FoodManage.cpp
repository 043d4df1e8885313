// Showing restaurant 1's stations by the level's food tiers and spawning the kitchen tutorial.
#include "stations/FoodManage.h"

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "level/TutorialState.h"
#include "stations/StationKit.h"

using GS = GameSetting;

// Shows restaurant 1's supplies from the level's three food tiers on enabling, then adds the
// tutorial overlay in start. Because nothing is hidden here, a supply stays out of a level only if
// its object was inactive beforehand.
void FoodManage::remapRefs(eng::RefRemap& r) {
    for (auto* o : {&_hotdog1, &hotdog2, &Tomato, &Tuongca, &Lectuce, &Chesse, &Potato, &Machine}) r(*o);
}

void FoodManage::onEnable() {
    instance = this;
    auto show = [](const eng::Ref<eng::GameObject>& o) { StationKit::show(o, true); };
    // Tiers add up through the fallthrough: 1 shows Tomato, 2 adds Lectuce, 3 adds Chesse, and any
    // other value shows none of them.
    switch (GS::FoodID1) {
    case 3: show(Chesse); [[fallthrough]];
    case 2: show(Lectuce); [[fallthrough]];
    case 1: show(Tomato); break;
    default: break;
    }
    if (GS::FoodID2 == 1 || GS::FoodID2 == 2) {
        show(_hotdog1);
        show(hotdog2);
        if (GS::FoodID2 == 2) show(Tuongca);
    }
    if (GS::FoodID3 == 1) {
        show(Potato);
        show(Machine);
    }
}

void FoodManage::start() {
    if (!LevelTutorial::HasTutorial("TutorialCheese")) return;
    eng::Engine& engine = eng::Engine::get();
    eng::GameObject* tutorial = engine.resources().instantiate("Prefab/Tutorial/Tutorial", {1, 1, 1});
    if (!tutorial) return;
    // The parent is set first because the scale and position below are relative to it.
    tutorial->setParent(engine.find("Canvas"));
    tutorial->setName("Tutorial");
    tutorial->transform().localScale = eng::Vec3::one();
    // Both rectangle offsets zero: the overlay covers the canvas.
    tutorial->transform().localPosition = {};
    tutorial->transform().stretch = true;
    tutorial->setActive(true);
}
