// Showing the stations of restaurants 2 to 7 by the level's food tiers and spawning their kitchen tutorials.
#include "stations/BurritoFoodManage.h"

#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/Engine.h"
#include "level/TutorialState.h"
#include "platform/Log.h"
#include "stations/StationKit.h"

using GS = GameSetting;

// Covers all seven station refs; one left out would keep a copy pointing at the original's
// station.
void BurritoFoodManage::remapRefs(eng::RefRemap& r) {
    for (auto* o : {&taco, &meat, &guacaole, &chilli, &yorgurt, &MachineNacho, &NachoTable}) r(*o);
}

void BurritoFoodManage::onEnable() {
    plat::Log::info("GameSetting.FoodID1 =" + std::to_string(GS::FoodID1) + "GameSetting.FoodID2= " +
                    std::to_string(GS::FoodID2));
    // Published before the stations are shown, so code that runs on their activation can already
    // find this instance.
    publish();
    auto show = [](const eng::Ref<eng::GameObject>& o) { StationKit::show(o, true); };
    // Tiers add up by falling through: 4 shows yorgurt, chilli and guacaole, 3 the last two, 2
    // only guacaole. Other values show none of them.
    switch (GS::FoodID1) {
    case 4: show(yorgurt); [[fallthrough]];
    case 3: show(chilli); [[fallthrough]];
    case 2: show(guacaole); break;
    default: break;
    }
    if (GS::FoodID2 >= 1) {
        show(taco);
        show(meat);
    }
    if (GS::FoodID3 == 1) {
        show(MachineNacho);
        show(NachoTable);
    }
}

void BurritoFoodManage::start() {
    const std::string n = std::to_string(restaurant_);
    if (!LevelTutorial::HasTutorial(RestaurantProfile::of(restaurant_)->tutorialDay2)) return;
    eng::GameObject* tutorial =
        eng::Engine::get().resources().instantiate("Prefab/Tutorial/TutorialRes" + n, {1, 1, 1});
    // Without the prefab the level simply runs with no overlay.
    if (!tutorial) return;
    // Parented before the transform is set, since the scale and position below are local to this
    // object.
    tutorial->setParent(gameObject());
    tutorial->setName("TutorialRes" + n);
    tutorial->transform().localScale = eng::Vec3::one();
    // Both rectangle offsets zero: the overlay covers its parent.
    tutorial->transform().localPosition = {};
    tutorial->transform().stretch = true;
    tutorial->setActive(true);
}
