// A placeholder picture's box inside its image: as large as its share allows, in the picture's own shape, centred.
#include <gtest/gtest.h>

#include "desktop/Quad.h"

namespace {

using desk::Quad;

TEST(QuadTest, APictureFitsItsShapeIntoItsShareOfTheRectangle) {
    struct Case {
        const char* what;
        float w, h, aspect;
        float fittedW, fittedH;
    } cases[] = {
        // The map's star row: three stars side by side used to shrink into a square, about 8 px high.
        {"three stars in a wide strip", 120, 40, 3, 98.4f, 32.8f},
        {"a round icon in a square", 110, 110, 1, 90.2f, 90.2f},
        {"a round icon on a wide button", 300, 110, 1, 90.2f, 90.2f},
        {"a tall picture in a tall image", 40, 120, 0.5f, 32.8f, 65.6f},
        {"a wide picture in a square", 100, 100, 2, 82, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Quad q = Quad::fromRect(10, 20, c.w, c.h);
        const Quad f = q.fitted(0.82f, c.aspect);
        EXPECT_NEAR(f.width(), c.fittedW, 0.01);
        EXPECT_NEAR(f.height(), c.fittedH, 0.01);
        const eng::Vec2 centre = q.at(0.5f, 0.5f), fittedCentre = f.at(0.5f, 0.5f);
        EXPECT_NEAR(fittedCentre.x, centre.x, 0.01);
        EXPECT_NEAR(fittedCentre.y, centre.y, 0.01);
    }
}

}  // namespace
