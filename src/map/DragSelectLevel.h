// A level button of the world map: its locked or unlocked look and stars, and the tap that opens the level popup
// (or the buy-life popup when no life is left).
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"

class DragSelectLevel : public eng::Behaviour<DragSelectLevel> {
public:
    int idLevel = 0;
    // The level's best stars as read at the map start (not set on a locked button).
    int numberStar = 0;
    // The star-count picture and the button picture (which takes the lock picture when locked).
    eng::Ref<eng::Image> star;
    eng::Ref<eng::Image> imageButton;
    bool unlock = false;
    // Shown on an unlocked and on a locked button: the second and the first child of the button's first child.
    eng::Ref<eng::GameObject> textUnlock;
    eng::Ref<eng::GameObject> textLock;

    // The map start's look for the button at list position `position` (1-based) with "Levels" = levels: locked
    // past it, else unlocked with its stars, which are also copied under the bare level number (unsaved: the
    // list saves once for every button).
    void showState(int position, int levels);

    // The tap: opens the level's popup with its rows loaded, or the buy-life popup with no life left.
    void ClickButton();
    // The reopening after an upgrade scene: the popup without the button's bounce, stars or keys.
    void AutoClickLevel();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;

private:
    bool listening_ = false;  // the click listener is added once, however often the button is shown
    bool usable() const;
};
