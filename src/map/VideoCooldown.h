// The rest of a video button after its reward: the countdown on screen, the button off, and both undone at its end.
#pragma once

#include "core/StoredCountdown.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

struct VideoCooldown {
    const StoredCountdown& countdown;
    eng::Text* time;         // the countdown text
    eng::GameObject* panel;  // shown while the rest runs
    eng::Button* button;     // the video button

    // Once a frame while the countdown runs: shows the time left (into timeLeft) and keeps the button off; at its
    // end deletes the keys, clears the shown-video flag and gives the button back.
    void check(double& timeLeft) const;
    // The button usable again (its picture shown, the button enabled) or resting.
    static void setUsable(eng::Button* button, bool usable);
};
