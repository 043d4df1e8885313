// Text layout by the advances of DejaVu Sans, the face the desktop draws texts with.
#include "support/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"

namespace test {

namespace {

// Advances of the printable ASCII letters (space to '~') in DejaVu Sans, in font units of 2048 to the em, read
// from its horizontal metrics; other letters count as the widest of these (an em). A line is ascent plus
// descent high (1901 + 483 units), as SDL_ttf skips lines.
constexpr std::array<int, 95> kAdvance{
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,  1303, 1303, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430, 1577, 1294,
    1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612, 1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403,
    1251, 1403, 799,  690,  799,  1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186,
    569,  1995, 1298, 1253, 1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr float kEm = 2048;
constexpr float kLineHeight = (1901.0f + 483.0f) / kEm;

// The text's own lines. The desktop wraps a line that is wider than its box, and a wrapped line no longer
// stands where its box puts it, so such a line does not fit.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

float lineWidth(const std::string& utf8, float fontSize) {
    float units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte of a letter already counted
        units += c >= 32 && c < 127 ? static_cast<float>(kAdvance[c - 32]) : kEm;
    }
    return units / kEm * fontSize;
}

TextLayout layoutOf(const eng::Text& text) {
    const eng::Transform& t = text.transform();
    const eng::Rect box = eng::UiLayout::screenRect(t);
    const float size =
        static_cast<float>(text.fontSize) * std::fabs(t.lossyScale().y) * eng::Camera::mainView().pixelsPerUnit();
    TextLayout out;
    out.size = size;
    out.lines = linesOf(text.text);
    for (const std::string& line : out.lines) out.width = std::max(out.width, lineWidth(line, size));
    out.height = kLineHeight * size * static_cast<float>(out.lines.size());
    const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    // Screen rows count upwards: the text's first row is the rectangle's top.
    const float x = column == 0 ? box.x : column == 1 ? box.x + (box.w - out.width) / 2 : box.x + box.w - out.width;
    const float top = box.y + box.h;
    const float y = row == 0 ? top - out.height : row == 1 ? box.y + (box.h - out.height) / 2 : box.y;
    out.ink = {x, y, out.width, out.height};
    // The letters of a line reach from the capitals' tops to the descenders, a little less than its height.
    constexpr float kInk = 0.95f;
    const float inkHeight = out.height - (kLineHeight - kInk) * size;
    constexpr float kSlack = 1;  // rounding of the glyphs to whole pixels
    out.fits = out.width <= box.w + kSlack && inkHeight <= box.h + kSlack;
    return out;
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace test
