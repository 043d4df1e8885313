// The HUD test fixture.
#include "HudFixture.h"

#include "core/GameConstan.h"
#include "scenes/LevelTemplates.h"
#include "scenes/LoadingTemplate.h"
#include "scenes/RatingTemplate.h"

namespace test {

HudFixture::HudFixture() {
    scenes::registerLevelTemplates(engine().resources());
    scenes::registerLoadingTemplate(engine().resources());
    scenes::registerRatingTemplate(engine().resources());
    for (const char* clip : {"Music/goal_screen_1", "Music/goal_screen_2", "Music/gamewin_1", "Music/gamewin_2",
                             "Music/gamewin_3"})
        engine().resources().registerClip(clip, 2);
    addScene(1, "MainMenu", [](eng::Scene& s) { s.createRoot("Menu"); });
    addScene(2, "SceneMap", [](eng::Scene& s) { s.createRoot("Map1"); });
    addScene(11, "Map2", [](eng::Scene& s) { s.createRoot("Map2"); });
}

// Reaches the wanted count by adding the difference: going from 5 lives to 3 adds -2.
void HudFixture::setLives(int n) { GameConstan::AddHeart(n - GameConstan::GetHeart()); }
void HudFixture::setGems(int n) { GameConstan::AddGem(n - GameConstan::GetGem()); }

}  // namespace test
