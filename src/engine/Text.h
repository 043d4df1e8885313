// A UI text: string, colour, font size and alignment.
#pragma once

#include <string>

#include "engine/Graphic.h"

namespace eng {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Behaviour<Text, Graphic> {
public:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;

    void setText(std::string s) { text = std::move(s); }
    // In decimal, as the counters show their numbers.
    void setText(int number) { text = std::to_string(number); }
};

}  // namespace eng
