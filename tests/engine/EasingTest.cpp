// Every easing curve at its ends and half-way, the name look-up and the default easing.
#include <gtest/gtest.h>

#include "engine/Easing.h"
#include "support/Harness.h"

namespace {

using eng::Ease;

struct Curve {
    Ease ease;
    float half;  // value at 0.5
};

// An Out curve mirrors its In curve, so the halves add up to 1: InQuad gives 0.5 * 0.5 = 0.25 and
// OutQuad 0.75. Back and elastic leave the range 0 to 1 on the way, hence -0.0877 and 1.0877.
constexpr Curve kCurves[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},       {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},     {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},   {Ease::OutQuint, 0.96875f},   {Ease::InOutQuint, 0.5f},
    {Ease::InSine, 0.29289f},    {Ease::OutSine, 0.70711f},    {Ease::InOutSine, 0.5f},
    {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 0.13397f},    {Ease::OutCirc, 0.86603f},    {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0877f},    {Ease::OutBack, 1.0877f},     {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
};

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndPassesItsHalfWayValue) {
    // Compares counts, relying on InOutBounce being the last enumerator: linear plus ten families
    // of three make 31. A curve added after it needs this line changed too.
    static_assert(std::size(kCurves) == static_cast<int>(Ease::InOutBounce) + 1, "a curve is missing from the table");
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(std::string(eng::easeName(c.ease)));
        EXPECT_NEAR(eng::applyEase(c.ease, 0.0f), 0.0f, 1e-5f);
        // Looser than at the ends, because table values such as 0.29289 are rounded.
        EXPECT_NEAR(eng::applyEase(c.ease, 0.5f), c.half, 1e-4f);
        EXPECT_NEAR(eng::applyEase(c.ease, 1.0f), 1.0f, 1e-5f);
    }
}

// Either family and direction joined by a hyphen, or camel case with or without the "ease" prefix.
TEST(Easing, NamesInTheAcceptedSpellings) {
    const struct {
        const char* name;
        Ease ease;
    } cases[] = {
        {"linear", Ease::Linear},         {"back-in", Ease::InBack},          {"easeOutBack", Ease::OutBack},
        {"quart-out", Ease::OutQuart},    {"sine-in-out", Ease::InOutSine},   {"cubic-in", Ease::InCubic},
        {"elastic-out", Ease::OutElastic}, {"backIn", Ease::InBack},          {"easeInOutSine", Ease::InOutSine},
        {"Linear", Ease::Linear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reading an empty optional is undefined, so a failed look-up has to end the test here.
        ASSERT_TRUE(eng::easeFromName(c.name).has_value());
        EXPECT_EQ(*eng::easeFromName(c.name), c.ease);
    }
    // A direction or a family alone is not enough, and a known family does not excuse an unknown
    // direction.
    for (const char* unknown : {"", "wobble", "in", "back", "quart-sideways"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(eng::easeFromName(unknown).has_value());
    }
}

TEST(Easing, EveryCurveIsFoundByItsOwnName) {
    for (const Curve& c : kCurves) {
        std::string name(eng::easeName(c.ease));
        SCOPED_TRACE(name);
        ASSERT_TRUE(eng::easeFromName(name).has_value());
        EXPECT_EQ(*eng::easeFromName(name), c.ease);
    }
}

using EasingDefault = test::Harness;

TEST_F(EasingDefault, ATweenWithoutAnEasingIsLinear) {
    // Outside the tween's range, so a callback that did not run is noticed.
    float seen = -1;
    eng::Tween::value(0, 100, 1.0f, [&](float v) { seen = v; });
    // 15 frames are a quarter of the 1 s tween: 25 out of 100 when linear, where InQuad would give
    // 6.25.
    frames(15);
    EXPECT_NEAR(seen, 25.0f, 0.01f);
}

}  // namespace
