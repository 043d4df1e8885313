// The link opener hands the address to xdg-open as one argument, and refuses what is not a link.
#include <gtest/gtest.h>

#include "platform/LinkOpener.h"
#include "platform/Log.h"

namespace {
using plat::LinkOpener;

// Each test runs with a spawn hook installed, so the argument list that LinkOpener::open builds
// lands in `spawned` and can be compared whole. The hook reports success, which lets an accepted
// link return true. TearDown undoes both the hook and the quiet log, since they are static
// settings that would carry over into later tests.
class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        // The hook captures this fixture by pointer, so it must be removed before the fixture is
        // destroyed.
        LinkOpener::setSpawnHook([this](const std::vector<std::string>& argv) {
            spawned.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        LinkOpener::setSpawnHook(nullptr);
        plat::Log::setQuiet(false);
    }
    std::vector<std::vector<std::string>> spawned;
};

TEST_F(LinkOpenerTest, TheAddressIsOneArgumentWhateverItHolds) {
    const std::string links[] = {
        "https://example.com/app?id=1",
        "http://example.com/a b;rm -rf ~ && echo $(id) `id` | cat > x",
        "mailto:feedback@example.com?subject=Skilloro%20GP&body=Please%20tell%20us",
        "HTTPS://EXAMPLE.COM/",
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link);
        // Cleared for each link, so the size check below counts this link's spawn alone.
        spawned.clear();
        EXPECT_TRUE(LinkOpener::open(link));
        ASSERT_EQ(spawned.size(), 1u);
        EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", link}));
    }
}

TEST_F(LinkOpenerTest, WhatIsNotALinkIsRefused) {
    // The explicit length keeps the NUL that follows the 20 characters of the last address; a
    // plain literal would end before it.
    const std::string refused[] = {
        "", "-h", "--help", "file:///etc/passwd", "/etc/passwd", "javascript:alert(1)", "http://",
        "ftp://example.com/", std::string("https://example.com/\0x", 21),
    };
    for (const auto& link : refused) {
        SCOPED_TRACE(link);
        EXPECT_FALSE(LinkOpener::open(link));
    }
    EXPECT_TRUE(spawned.empty());
}

}  // namespace
