// The main menu's component: loads the upgrade levels and cook times, and owns Play and the developer resets.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class SetData : public eng::Behaviour<SetData> {
public:
    // The object under which the loading overlay is placed.
    eng::Ref<eng::GameObject> Canvas;
    bool isDBFinal = false;
    std::string nameDBButton;

    // Loads upgrade levels, restaurant 1's pan and plate counts and the cook times from the settings store
    // into the run-time record; absent keys give their defaults and nothing is stored.
    void InitValue();

    // Play: opens the world map that holds the unlocked level.
    void StartGame();
    // Developer buttons: wipe the settings, then 1000 coins or a fresh level database.
    void resetUpgrade();
    void ResetGame();
    // The scene change behind the loading overlay.
    void loadingDay(eng::GameObject* parent, int timeAnimation, int nextScene);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(Canvas); }

protected:
    void start() override;
};
