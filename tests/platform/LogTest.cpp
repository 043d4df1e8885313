// Outside text in log lines: escaped and cut short.
#include <gtest/gtest.h>

#include <string>

#include "platform/Log.h"

namespace {
using plat::Log;

TEST(LogExcerpt, ControlCharactersAndBrokenUtf8AreEscapedAndLongTextIsCut) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string expected;
    };
    const Case cases[] = {
        {"plain text", 200, "plain text"},
        {"a\nb\r\tc", 200, "a\\nb\\r\\tc"},
        {"\x1b[2J\x07\x7f", 200, "\\x1b[2J\\x07\\x7f"},
        {std::string("nul\0byte", 8), 200, "nul\\x00byte"},
        {"caf\xc3\xa9 \xe2\x82\xac", 200, "caf\xc3\xa9 \xe2\x82\xac"},
        {"\xc2\x9b" "31m", 200, "\\u009b31m"},                     // a C1 control in UTF-8
        {"\x9b\xff\xc0\xaf", 200, "\\x9b\\xff\\xc0\\xaf"},        // not UTF-8, overlong form included
        {"\xed\xa0\x80", 200, "\\xed\\xa0\\x80"},                 // a surrogate
        {"abcdefghij", 4, "abcd... (10 bytes in all)"},
        {"ab\xc3\xa9", 3, "ab\\xc3... (4 bytes in all)"},         // cut inside a character
    };
    for (const auto& c : cases) EXPECT_EQ(Log::excerpt(c.text, c.max), c.expected) << c.text;
    EXPECT_EQ(Log::excerpt(std::string(1000, 'x')).size(), Log::kExcerptBytes + std::string("... (1000 bytes in all)").size());
}

}  // namespace
