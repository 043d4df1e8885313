// The random generator's bounds and seeding.
#include <gtest/gtest.h>

#include "engine/Random.h"

namespace {

TEST(Random, IntegersStayInHalfOpenRangeAndReachEveryValue) {
    eng::Random r(7);
    bool seen[4] = {};
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        // The two assertions above also keep this index inside the array.
        seen[v] = true;
    }
    for (bool s : seen) EXPECT_TRUE(s);
}

TEST(Random, EmptyRangesGiveTheLowerBound) {
    eng::Random r(7);
    EXPECT_EQ(r.range(5, 5), 5);
    // A reversed range counts as empty too and gives the first argument, not the smaller one.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(3.5f, 3.5f), 3.5f);
}

TEST(Random, RealsIncludeBothEnds) {
    eng::Random r(11);
    float hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        hi = std::max(hi, v);
    }
    // The largest of 200000 draws must fall in the top thousandth of the range.
    EXPECT_GT(hi, 2.999f);
}

TEST(Random, SameSeedSameSequence) {
    // Two separate generators, so agreement can come from the seed alone.
    eng::Random a(42), b(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

}  // namespace
