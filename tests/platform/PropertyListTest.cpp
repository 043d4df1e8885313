// The property-list reader: every value type, nesting, text forms and bad input.
#include <gtest/gtest.h>

#include "platform/PropertyList.h"

namespace {
using plat::PlistValue;
using plat::PropertyList;
using Kind = PlistValue::Kind;

// The tests feed property-list texts to PropertyList::parse and check the values that come back.
// doc() wraps a dictionary body in the XML declaration, the document type and the plist root, so
// most cases spell out only keys and values, while the tests of root forms write the whole text.
// parse returns either a dictionary or an empty result, with the reason in an optional error
// string. Accepted input is compared by kind, text and typed value; for refused input, the checks
// are that no dictionary comes back and that the error is not empty.
std::string doc(const std::string& dictBody) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           dictBody + "\n</dict>\n</plist>\n";
}

// Numbers are rewritten from their value rather than copied: "+007" becomes "7", "3.0" becomes "3"
// and "1e3" becomes "1000". Strings keep their spaces, even when they hold nothing else, whereas
// integers and data lose the white space around them. Arrays and dictionaries have an empty text.
TEST(PropertyList, EachValueTypeHasItsTextForm) {
    struct Case {
        std::string value;
        Kind kind;
        std::string text;
    } cases[] = {
        {"<string>ON</string>", Kind::String, "ON"},
        {"<string>a &amp; b &lt;c&gt;</string>", Kind::String, "a & b <c>"},
        {"<string/>", Kind::String, ""},
        {"<string>  two  spaces </string>", Kind::String, "  two  spaces "},
        {"<string>   </string>", Kind::String, "   "},
        {"<string><![CDATA[<raw>]]></string>", Kind::String, "<raw>"},
        {"<string>Xin chào</string>", Kind::String, "Xin chào"},
        {"<string>a<!-- note -->b</string>", Kind::String, "ab"},
        {"<integer>42</integer>", Kind::Integer, "42"},
        {"<integer> -7\n</integer>", Kind::Integer, "-7"},
        {"<integer>+007</integer>", Kind::Integer, "7"},
        {"<integer>9223372036854775807</integer>", Kind::Integer, "9223372036854775807"},
        {"<real>1.5</real>", Kind::Real, "1.5"},
        {"<real>3</real>", Kind::Real, "3"},
        {"<real>3.0</real>", Kind::Real, "3"},
        {"<real>0.1</real>", Kind::Real, "0.1"},
        {"<real>-0.25</real>", Kind::Real, "-0.25"},
        {"<real>1e3</real>", Kind::Real, "1000"},
        {"<real>1E-4</real>", Kind::Real, "0.0001"},
        {"<true/>", Kind::Boolean, "true"},
        {"<false/>", Kind::Boolean, "false"},
        {"<true></true>", Kind::Boolean, "true"},
        {"<date>2024-05-01T10:20:30Z</date>", Kind::Date, "2024-05-01T10:20:30Z"},
        {"<data>\n  SGVsbG8=\n</data>", Kind::Data, "SGVsbG8="},
        {"<array/>", Kind::Array, ""},
        {"<dict/>", Kind::Dict, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        auto dict = PropertyList::parse(doc("<key>k</key>" + c.value), &error);
        // A failed parse ends the test here, as the lines below dereference the result.
        ASSERT_TRUE(dict) << error;
        ASSERT_EQ(dict->size(), 1u);
        const PlistValue& v = dict->at("k");
        EXPECT_EQ(v.kind(), c.kind);
        EXPECT_EQ(v.text(), c.text);
        // The fallback is for missing keys only: the empty string case must give "" and not
        // "fallback".
        EXPECT_EQ(PropertyList::textOf(*dict, "k", "fallback"), c.text);
    }
}

TEST(PropertyList, NumbersKeepTheirValues) {
    auto dict = PropertyList::parse(doc("<key>i</key><integer>-12</integer><key>r</key><real>2.75</real>"
                                        "<key>t</key><true/><key>f</key><false/>"));
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->at("i").asInteger(), -12);
    // 2.75 has an exact binary form, so an exact comparison holds.
    EXPECT_EQ(dict->at("r").asReal(), 2.75);
    EXPECT_TRUE(dict->at("t").asBoolean());
    EXPECT_FALSE(dict->at("f").asBoolean());
}

TEST(PropertyList, ArraysAndDictionariesNest) {
    // The indentation between elements is white space that the reader must skip inside containers,
    // although it keeps such space inside strings.
    auto dict = PropertyList::parse(doc(R"(
        <key>list</key>
        <array>
            <string>a</string>
            <integer>2</integer>
            <array><true/></array>
            <dict><key>inner</key><string>deep</string></dict>
        </array>
        <key>table</key>
        <dict>
            <key>rateCounter1</key><integer>5</integer>
            <key>nested</key><dict><key>x</key><real>0.5</real></dict>
        </dict>
        <key>after</key><string>still read</string>)"));
    ASSERT_TRUE(dict);
    const auto& list = dict->at("list");
    ASSERT_EQ(list.kind(), Kind::Array);
    // Four items show that the white space between them is not counted, and the stop on failure
    // protects the indexing below.
    ASSERT_EQ(list.items().size(), 4u);
    EXPECT_EQ(list.items()[0].text(), "a");
    EXPECT_EQ(list.items()[1].text(), "2");
    EXPECT_EQ(list.items()[2].items().at(0).text(), "true");
    EXPECT_EQ(list.items()[3].entries().at("inner").text(), "deep");
    const auto& table = dict->at("table");
    EXPECT_EQ(PropertyList::textOf(table.entries(), "rateCounter1"), "5");
    EXPECT_EQ(table.entries().at("nested").entries().at("x").text(), "0.5");
    // This key follows two nested containers, so finding it at the root shows that each closing
    // tag led back to the right level.
    EXPECT_EQ(dict->at("after").text(), "still read");
}

TEST(PropertyList, RootFormsAndKeys) {
    // Neither the XML declaration nor the plist element is required; a bare dictionary will do as
    // the root.
    auto bare = PropertyList::parse("<dict><key>Version</key><string>1.0.0</string></dict>");
    ASSERT_TRUE(bare);
    EXPECT_EQ(PropertyList::textOf(*bare, "Version"), "1.0.0");
    EXPECT_EQ(PropertyList::textOf(*bare, "Missing", "none"), "none");
    // Without a fallback argument, a missing key reads as an empty text.
    EXPECT_EQ(PropertyList::textOf(*bare, "Missing"), "");

    auto empty = PropertyList::parse("<plist version=\"1.0\"><dict/></plist>");
    ASSERT_TRUE(empty);
    // An empty dictionary is a successful parse, so the result is present but holds no entries.
    EXPECT_TRUE(empty->empty());

    // A repeated key keeps the last value; keys are texts, spaces and empty ones included.
    auto keys = PropertyList::parse(doc("<key>a</key><string>1</string><key>a</key><string>2</string>"
                                        "<key>show ads</key><string>x</string><key/><string>y</string>"));
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->at("a").text(), "2");
    EXPECT_EQ(keys->at("show ads").text(), "x");
    // An empty key element is stored under the empty string and not refused.
    EXPECT_EQ(keys->at("").text(), "y");
}

TEST(PropertyList, BadInputGivesAnErrorNotACrash) {
    // The 10000 arrays are properly closed, so the depth alone is the reason to refuse them. The
    // reader has to stop with an error before such nesting uses up the stack.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<array>";
    for (int i = 0; i < 10000; ++i) deep += "</array>";
    // Numbers must fit and be used up whole: "1.5" is no integer and is not cut to 1, and the
    // twenty nines exceed 9223372036854775807, the largest value accepted in the test above.
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>x</string></plist>",  // unclosed
        "<plist><array/></plist>",                                // root is not a dictionary
        "<plist/>",
        "<plist><dict/><dict/></plist>",
        "<plist><dict/>text</plist>",
        "<array><string>x</string></array>",
        doc("<key>a</key>"),                  // key without value
        doc("<string>x</string>"),            // value without key
        doc("<key>a</key><key>b</key><string>x</string>"),
        doc("<key>a</key><integer>abc</integer>"),
        doc("<key>a</key><integer></integer>"),
        doc("<key>a</key><integer>1.5</integer>"),
        doc("<key>a</key><integer>99999999999999999999</integer>"),
        doc("<key>a</key><real>1.2.3</real>"),
        doc("<key>a</key><real/>"),
        doc("<key>a</key><foo/>"),
        doc("<key>a</key><string><b>bold</b></string>"),
        doc("<key><b/></key><string>x</string>"),
        doc("<key>a</key><true>yes</true>"),
        doc("stray text<key>a</key><string>x</string>"),
        doc("<key>a</key><array>stray</array>"),
        doc("<key>a</key>" + deep),
    };
    for (const auto& c : cases) {
        // Shortened for the trace, because the deeply nested case runs to more than 150000
        // characters.
        SCOPED_TRACE(c.substr(0, 120));
        // A fresh string for each case, so a message from an earlier one cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(PropertyList::parse(c, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PropertyList, NestingUpToTheLimitIsRead) {
    // The depth counts the arrays alone, not the dictionary around them or the string inside.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<array>";
        s += "<string>leaf</string>";
        for (int i = 0; i < depth; ++i) s += "</array>";
        return doc("<key>a</key>" + s);
    };
    // The root dictionary is level 1 and the leaf is one level below the innermost array.
    EXPECT_TRUE(PropertyList::parse(nested(PropertyList::kMaxDepth - 2)));
    // With d arrays the leaf is at level d + 2. So kMaxDepth - 2 arrays put it exactly on the
    // limit, and one more array puts it at kMaxDepth + 1, which is refused.
    EXPECT_FALSE(PropertyList::parse(nested(PropertyList::kMaxDepth - 1)));
}

}  // namespace
