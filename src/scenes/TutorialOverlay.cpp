// The in-scene tutorial overlay: step panels and the restaurant's tutorial controller.
#include "scenes/TutorialOverlay.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "hud/TutorialController.h"
#include "level/GameManage.h"
#include "scenes/CounterTemplate.h"
#include "scenes/Ui.h"

namespace scenes {

void buildTutorialOverlay(GameManage& m, eng::GameObject* level, int restaurant) {
    // Restaurants 2 to 7 get theirs from their templates, made by the food set-up.
    if (restaurant != 1) return;
    eng::GameObject* overlay = ui::node(level, "Tutorial", {}, {1920, 1080});
    std::vector<eng::Ref<eng::GameObject>> panels;
    for (int i = 0; i < 26; ++i)
        panels.push_back(ui::hidden(ui::node(overlay, "Tutorial" + std::to_string(i), {}, {1920, 1080})));
    auto* t = overlay->addComponent<TutorialController>();
    t->Tutorial = panels;
    // Over the pile of the first counter slot, which the first tutorial customer takes.
    const eng::Vec3 pile = m.coins[3]->transform().localPosition;
    t->handB5 = ui::hidden(ui::node(overlay, "handB5", {pile.x, pile.y + 100}, {80, 80}));
    fitTutorialHand(t->handB5.get());
}

}  // namespace scenes
