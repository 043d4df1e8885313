// The base of drawn UI components (images, texts): a colour that tweens and groups can change.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class Graphic : public Component {
public:
    Color color = Color::white();
    void setAlpha(float a) { color.a = a; }
};

}  // namespace eng
