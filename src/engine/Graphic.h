// The base of drawn UI components (images, texts): a colour that tweens and groups can change, and a hit switch.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether pointer hits stop on this graphic (and go on to its object's handlers).
    bool raycastTarget = true;

    // Changes the opacity and keeps the colour.
    void setAlpha(float a) { color.a = a; }
};

}  // namespace eng
