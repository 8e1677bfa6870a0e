/*
 * Checks decoding of UTF-8 to UTF-16 and to code points, and encoding back. One table drives the
 * decoders so that their verdicts must agree: where ToUtf16 puts a replacement character, IsValid
 * and Decode answer false and ToCodePoints puts just as many.
 */
#include "base/Utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Utf8 = Corvane::Base::Utf8;

TEST(Utf8, ToUtf16ReplacesEachMaximalIllFormedSubsequence) {
    struct Case {
        std::string Input;
        std::u16string Expected;
    };
    const Case cases[] = {
        {"abc", u"abc"},
        {"\xC4\x80", u"\u0100"},
        {"\xE6\x97\xA5", u"\u65E5"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // a surrogate pair
        {"\x80", u"\uFFFD"},                 // a lone continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},       // overlong lead, then a stray continuation
        {"\xE6\x97", u"\uFFFD"},             // cut short: one replacement for the subpart
        {"\xE6\x97x", u"\uFFFDx"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // an encoded surrogate is not a character
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::ToUtf16(c.Input), c.Expected) << c.Input;
        std::vector<char32_t> points;
        // This holds because no input in the table encodes U+FFFD itself, which would be valid and
        // still contain it.
        EXPECT_EQ(Utf8::IsValid(c.Input), c.Expected.find(u'\uFFFD') == std::u16string::npos) << c.Input;
        EXPECT_EQ(Utf8::Decode(c.Input, points), Utf8::IsValid(c.Input)) << c.Input;
        // The same replacements as code points, and back to valid UTF-8.
        const std::u32string cps = Utf8::ToCodePoints(c.Input);
        // Counts are compared, not positions, because U+1F600 takes two UTF-16 units but one code
        // point.
        EXPECT_EQ(std::count(cps.begin(), cps.end(), U'\uFFFD'),
                  std::count(c.Expected.begin(), c.Expected.end(), u'\uFFFD'))
            << c.Input;
        const std::string back = Utf8::FromCodePoints(cps);
        EXPECT_TRUE(Utf8::IsValid(back)) << c.Input;
        if (Utf8::IsValid(c.Input)) {
            EXPECT_EQ(back, c.Input);
        }
    }
}

TEST(Utf8, FromCodePointsReplacesWhatIsNoCharacter) {
    EXPECT_EQ(Utf8::FromCodePoints(U"a\u00E9\u65E5\U0001F600"), "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
    // A surrogate and the first value past U+10FFFF cannot be written as escapes in a literal,
    // hence the array. It has no terminator, so its length is passed.
    const char32_t bad[] = {0xD800, 0x110000};
    EXPECT_EQ(Utf8::FromCodePoints(std::u32string_view(bad, 2)), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, DecodeGivesTheCodePoints) {
    std::vector<char32_t> points;
    ASSERT_TRUE(Utf8::Decode("a\xC4\x80\xF0\x9F\x98\x80", points));
    EXPECT_EQ(points, (std::vector<char32_t>{U'a', 0x100, 0x1F600}));
    EXPECT_FALSE(Utf8::Decode("a\xE6\x97", points));
}
