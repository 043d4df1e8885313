// URL escaping, unescaping and the file name that ends an address.
#include <gtest/gtest.h>

#include "platform/Url.h"

namespace {
using plat::Url;

// Checks form-style escaping, its reverse, and how a file name is taken from an address and
// judged. Escaping works on bytes, so one UTF-8 character can become several escapes. Unescaping
// gives no value for malformed input instead of a partial result. The name tests feed lastSegment
// into isSafeFileName, since a segment can be empty or name a folder.
TEST(Url, EscapeIsAFormEscapeOfUtf8Bytes) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"Skilloro GP", "Skilloro+GP"},
        {"Please tell us how we can improve the game!", "Please+tell+us+how+we+can+improve+the+game%21"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a+b", "a%2Bb"},
        {"x/y?z=1&w#f", "x%2Fy%3Fz%3D1%26w%23f"},
        {"100%", "100%25"},
        {"line\nbreak\t", "line%0Abreak%09"},
        {"é", "%C3%A9"},
        {"\xF0\x9F\x8D\x94", "%F0%9F%8D%94"},
        {std::string("nul\0byte", 8), "nul%00byte"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Url::escape(c.in), c.out);
        // The flag turns "+" back into a space. That loses nothing, because a real plus was
        // escaped: "a+b" becomes "a%2Bb" and returns as "a+b".
        EXPECT_EQ(Url::unescape(c.out, true), c.in) << "escaping reverses";
    }
}

TEST(Url, UnescapeRejectsBrokenEscapes) {
    EXPECT_EQ(Url::unescape("a%20b+c"), "a b+c");
    EXPECT_EQ(Url::unescape("a%20b+c", true), "a b c");
    EXPECT_EQ(Url::unescape("%e2%82%ac"), "\xE2\x82\xAC");
    for (const char* bad : {"%", "%4", "abc%", "%zz", "%g1", "x%2"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Url::unescape(bad));
    }
}

TEST(Url, LastSegmentAndSafeNames) {
    // The query and fragment must be cut off before the last slash is sought; otherwise
    // "config.plist?v=2&x=/y" would give "y".
    struct Case {
        std::string address, segment;
        bool safe;
    } cases[] = {
        {"http://host/content/Skilloro5.db", "Skilloro5.db", true},
        {"http://host/a/config.plist?v=2&x=/y", "config.plist", true},
        {"http://host/a/file.txt#part/two", "file.txt", true},
        {"/local/dir/file", "file", true},
        {"file", "file", true},
        {"http://host/dir/", "", false},
        {"http://host/..", "..", false},
        {"dir/.", ".", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(Url::lastSegment(c.address), c.segment);
        EXPECT_EQ(Url::isSafeFileName(Url::lastSegment(c.address)), c.safe);
    }
    EXPECT_FALSE(Url::isSafeFileName("a/b"));
    EXPECT_FALSE(Url::isSafeFileName(std::string("a\0b", 3)));
    EXPECT_TRUE(Url::isSafeFileName("...")) << "only . and .. name folders";
}

}  // namespace
