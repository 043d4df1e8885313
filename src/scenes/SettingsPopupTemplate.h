// The settings popup as a scene places it under its canvas: the two volume sliders, the music switch, the
// feedback e-mail, the social button and the coming-soon panel.
//
// The popup starts hidden at scale 0; a menu button shows it (SetActive true), and its own close button hides
// it. The effect slider sits under an object named "SliderSound" and the music slider under "SliderMusic", as
// SettingSoundMusic tells them apart by that parent name. The music button acts on the scene's BackgroudMusic.
#pragma once

#include <memory>

namespace eng {
class GameObject;
}

namespace scenes {

// Laid out for the 1920x1080 canvas, centred.
std::unique_ptr<eng::GameObject> makeSettingsPopupTemplate();

}  // namespace scenes
