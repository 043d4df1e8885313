// Where a UI text's letters land on the screen, as the desktop draws them: its face's advances and line height,
// its own lines placed by its alignment; and whether they stay inside the text's rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/Rect.h"

namespace eng {
class Text;
}

namespace test {

struct TextLayout {
    std::vector<std::string> lines;
    float size = 0;    // the font size on the screen
    float width = 0;   // of the widest line, in screen units
    float height = 0;  // of all lines
    eng::Rect ink;     // the lines' box on the screen
    bool fits = false; // no line is wider than the rectangle (which would wrap it) and the lines fit its height
};

// The width of one line at a font size, in the units of that size.
float lineWidth(const std::string& utf8, float fontSize);
// The text's layout on the screen, through its object's scale.
TextLayout layoutOf(const eng::Text& text);
// Whether two screen rectangles share some area (touching edges do not count).
bool overlap(const eng::Rect& a, const eng::Rect& b);

}  // namespace test
