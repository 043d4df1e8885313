// Building blocks of the kitchen tutorials' step panels: a shade that blocks the level, a caption, a pointer,
// and the one element of the level that the step lets through.
#pragma once

#include <string>

#include "engine/Math.h"
#include "scenes/TutorialHand.h"

namespace eng {
class GameObject;
}

namespace scenes {

class TutorialLift;

// Popups that may open while a tutorial panel shows (pause, the life popup) sort over the panels and what
// they lift.
inline constexpr int kOverTutorialOrder = 20;
// The level's pause button, which every kitchen step lets through.
inline constexpr const char* kPauseButtonPath = "Canvas/GameController/TopBar/btnPause";

// A hidden step panel named `name` under the overlay: a dark full-screen shade that takes every tap, with the
// caption in a box at `captionAt` (no box for an empty caption).
eng::GameObject* tutorialPanel(eng::GameObject* overlay, std::string name, std::string caption,
                               eng::Vec2 captionAt = {0, 150});
// While `panel` shows, the shown object at `path` (from the scene's roots) is drawn over the shade and takes
// taps through it, and the panel's hand (when `withHand`) points at it with a filling ring.
TutorialLift* liftWhileShown(eng::GameObject* panel, std::string path, bool withHand = true);
// A hand with a highlight ring, pointing at `at` in the panel's units.
eng::GameObject* pointAt(eng::GameObject* panel, eng::Vec2 at);
// Makes a popup sort over the tutorial panels: call it on popups that can open during a tutorial step.
void overTutorial(eng::GameObject* popup);

}  // namespace scenes
