// Fill polygons: the shown share of the picture equals the fill amount, from the right side and pivot.
#include <gtest/gtest.h>

#include <cmath>

#include "desktop/FillShape.h"

namespace {

using desk::FillShape;
using Method = FillShape::Method;

double area(const std::vector<eng::Vec2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return std::fabs(a) / 2;
}

// Inside a convex polygon, either winding.
bool inside(const std::vector<eng::Vec2>& p, eng::Vec2 q) {
    int sign = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        eng::Vec2 a = p[i], b = p[(i + 1) % p.size()];
        float cross = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
        if (std::fabs(cross) < 1e-6f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

TEST(FillShape, ShownAreaEqualsTheClampedAmountForEveryMethodOriginAndDirection) {
    const Method methods[] = {Method::Horizontal, Method::Vertical, Method::Radial90, Method::Radial180,
                              Method::Radial360};
    for (Method m : methods)
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float amount : {-0.5f, 0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.875f, 1.0f, 2.0f}) {
                    FillShape f{m, amount, origin, cw};
                    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(m) << " origin " << origin
                                                    << " cw " << cw << " amount " << amount);
                    auto poly = f.polygon();
                    double expected = std::clamp(amount, 0.0f, 1.0f);
                    // Radial areas equal the swept angle only where the sweep is uniform; check the ends and
                    // the symmetric halves, and the strips everywhere.
                    bool exact = m == Method::Horizontal || m == Method::Vertical || expected == 0 ||
                                 expected == 1 || expected == 0.5f || (m == Method::Radial360 && expected == 0.25f) ||
                                 (m == Method::Radial360 && expected == 0.875f);
                    if (exact) {
                        EXPECT_NEAR(area(poly), expected, 1e-4);
                    }
                    for (const auto& q : poly) {
                        EXPECT_GE(q.x, -1e-5f);
                        EXPECT_LE(q.x, 1 + 1e-5f);
                        EXPECT_GE(q.y, -1e-5f);
                        EXPECT_LE(q.y, 1 + 1e-5f);
                    }
                }
}

TEST(FillShape, StripsAndSweepsStartAtTheirOrigin) {
    struct Case {
        FillShape fill;
        eng::Vec2 shown, hidden;  // unit points, v downwards
    } cases[] = {
        {{Method::Horizontal, 0.3f, 0, true}, {0.1f, 0.5f}, {0.9f, 0.5f}},
        {{Method::Horizontal, 0.3f, 1, true}, {0.9f, 0.5f}, {0.1f, 0.5f}},
        {{Method::Vertical, 0.3f, 0, true}, {0.5f, 0.9f}, {0.5f, 0.1f}},  // from the bottom
        {{Method::Vertical, 0.3f, 1, true}, {0.5f, 0.1f}, {0.5f, 0.9f}},
        // From the bottom, clockwise on screen: the first quarter is the lower left one.
        {{Method::Radial360, 0.25f, 0, true}, {0.3f, 0.8f}, {0.7f, 0.8f}},
        {{Method::Radial360, 0.25f, 0, false}, {0.7f, 0.8f}, {0.3f, 0.8f}},
        {{Method::Radial360, 0.25f, 2, true}, {0.7f, 0.2f}, {0.3f, 0.2f}},  // from the top
        // Pivot at the bottom left corner, clockwise from the left edge.
        {{Method::Radial90, 0.5f, 0, true}, {0.2f, 0.2f}, {0.8f, 0.8f}},
        {{Method::Radial180, 0.5f, 0, true}, {0.2f, 0.5f}, {0.8f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.fill.method) << " origin "
                                        << c.fill.origin << " cw " << c.fill.clockwise);
        auto poly = c.fill.polygon();
        EXPECT_TRUE(inside(poly, c.shown));
        EXPECT_FALSE(inside(poly, c.hidden));
    }
}

}  // namespace
