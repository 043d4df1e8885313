// Typed settings access: how booleans and 64-bit integers are kept, and defaults that are never stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "CoreHarness.h"
#include "core/SettingsStoreX.h"

namespace {

// Checks the typed settings access against the raw store beneath it. Values are written through
// one and read through the other, so the tests fix the stored form as well as the result, and they
// look for keys that a read with a default might have left behind.
class SettingsStoreXTest : public test::CoreHarness {};

TEST_F(SettingsStoreXTest, BooleansAreStoredAsOneOrZero) {
    SettingsStoreX::SetBool("on", true);
    SettingsStoreX::SetBool("off", false);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store().getInt("on", -1), 1);
    EXPECT_EQ(store().getInt("off", -1), 0);
}

TEST_F(SettingsStoreXTest, BooleanReadsTrueOnlyForExactlyOne) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool def;
        bool withDefault;
        bool withoutDefault;
    };
    // Rows with a stored value pair it with a default opposite to the expected result, so a read
    // that fell back to the default would fail.
    const Case cases[] = {
        {"absent, default true", std::nullopt, true, true, false},
        {"absent, default false", std::nullopt, false, false, false},
        {"1", 1, false, true, true},
        {"0", 0, true, false, false},
        {"2", 2, true, false, false},
        {"-1", -1, true, false, false},
    };
    for (const Case& c : cases) {
        // The rows share one key, so a value left by the row before would spoil the absent cases.
        store().deleteAll();
        if (c.stored) store().setInt("flag", *c.stored);
        EXPECT_EQ(SettingsStoreX::GetBool("flag", c.def), c.withDefault) << c.what;
        EXPECT_EQ(SettingsStoreX::GetBool("flag"), c.withoutDefault) << c.what;
        EXPECT_EQ(store().hasKey("flag"), c.stored.has_value()) << c.what << ": a read stores nothing";
    }
}

TEST_F(SettingsStoreXTest, Int64IsKeptAsDecimalTextAndJunkReadsAsTheDefault) {
    // 2 to the power 40 does not fit in 32 bits, so a value squeezed through an int would not
    // survive.
    const std::int64_t big = std::int64_t{1} << 40;
    SettingsStoreX::SetInt64("big", big);
    EXPECT_EQ(store().getString("big"), "1099511627776");
    EXPECT_EQ(SettingsStoreX::GetInt64("big", 0), big);
    // The lowest value has no positive counterpart in 64 bits, so parsing the digits first and
    // negating afterwards would overflow.
    SettingsStoreX::SetInt64("low", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SettingsStoreX::GetInt64("low", 0), std::numeric_limits<std::int64_t>::min());

    struct Case {
        const char* what;
        const char* text;
    };
    // "12x" must not read as 12, and the last row has 20 digits where the largest 64-bit value has
    // 19.
    const Case junk[] = {
        {"empty", ""}, {"words", "lots"}, {"trailing junk", "12x"}, {"too big", "99999999999999999999"}};
    for (const Case& c : junk) {
        store().setString("k", c.text);
        EXPECT_EQ(SettingsStoreX::GetInt64("k", -5), -5) << c.what;
    }
    store().setInt("int", 7);
    EXPECT_EQ(SettingsStoreX::GetInt64("int", -5), -5) << "an integer-typed key is not 64-bit text";
    EXPECT_EQ(SettingsStoreX::GetInt64("absent", 42), 42);
    EXPECT_FALSE(store().hasKey("absent"));
}

TEST_F(SettingsStoreXTest, IntAndFloatReturnTheDefaultOnlyWhenAbsent) {
    EXPECT_EQ(SettingsStoreX::GetInt("n", 9), 9);
    EXPECT_FLOAT_EQ(SettingsStoreX::GetFloat("f", 1.0f), 1.0f);
    EXPECT_FALSE(store().hasKey("n"));
    EXPECT_FALSE(store().hasKey("f"));
    // A stored 0 is a real value and must win over the default of 9.
    store().setInt("n", 0);
    store().setFloat("f", 0.25f);
    EXPECT_EQ(SettingsStoreX::GetInt("n", 9), 0);
    EXPECT_FLOAT_EQ(SettingsStoreX::GetFloat("f", 1.0f), 0.25f);
}

}  // namespace
