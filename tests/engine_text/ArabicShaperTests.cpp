/*
 * Feeds UTF-8 strings and options to the Arabic shaper and compares the code points that come
 * back. A table pins exact results for joined forms, digits, diacritics, tags, line breaks and
 * broken input, while the separate tests check properties such as placeholders that survive. The
 * default result is in visual order, so expected Arabic reads backwards against its input unless
 * reverse is off.
 */
#include "base/Utf8.h"
#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Engine::Testing {
namespace {

using ArabicShaper::Options;

// Shaped words in visual order, as drawn left to right.
const std::u32string Marhaba =
    U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"; // مرحبا: alef final, beh medial, hah initial, reh final, meem initial

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ShaperCase {
    const char* name;
    std::string input;
    Options options;
    std::u32string expected;
};

class ShaperTable : public ::testing::TestWithParam<ShaperCase> {};

TEST_P(ShaperTable, GivesTheDrawnCodePoints) {
    const ShaperCase& c = GetParam();
    const std::string out = ArabicShaper::Shape(c.input, c.options);
    EXPECT_TRUE(Base::Utf8::IsValid(out));
    EXPECT_EQ(Base::Utf8::ToCodePoints(out), c.expected);
}

// Rows with {} pin the default options. Reversal turns the letters around but not a number: "رقم
// 123" comes out as 123, a space, then the three letters from last to first.
INSTANTIATE_TEST_SUITE_P(
    Arabic, ShaperTable,
    ::testing::Values(
        ShaperCase{"LamAlefLigature", "لا", {}, U"\uFEFB"},
        ShaperCase{"WordInJoinedForms", "مرحبا", {}, Marhaba},
        ShaperCase{
            "LogicalOrderWhenNotReversed", "مرحبا", {.reverse = false}, U"\uFEE3\uFEAE\uFEA3\uFE92\uFE8E"},
        ShaperCase{"HinduDigitsKeepTheirOrder",
                   "رقم 123",
                   {.useHinduNumbers = true},
                   U"\u0661\u0662\u0663 \uFEE2\uFED7\uFEAD"},
        ShaperCase{"WesternDigitsByDefault", "رقم 123", {}, U"123 \uFEE2\uFED7\uFEAD"},
        ShaperCase{"DiacriticsDropped", "مَرحبا", {}, Marhaba},
        ShaperCase{"DiacriticsKeptAfterTheirLetter",
                   "مَرحبا",
                   {.showTashkeel = true, .combineTashkeel = false},
                   U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\u064E"},
        ShaperCase{"ShaddaAndVowelCombined", "مَّ", {.showTashkeel = true}, U"\uFEE1\uFC60"},
        ShaperCase{"LatinArabicLatinInVisualOrder", "Play مرحبا now", {}, U"now " + Marhaba + U" Play"},
        ShaperCase{"TagsStayAroundTheirWord",
                   "<b>مرحبا</b> بك",
                   {.preserveTags = true},
                   U"\uFEDA\uFE91 <b>" + Marhaba + U"</b>"},
        ShaperCase{"TagsInLogicalOrder",
                   "<b>مرحبا</b>",
                   {.reverse = false, .preserveTags = true},
                   U"<b>\uFEE3\uFEAE\uFEA3\uFE92\uFE8E</b>"},
        ShaperCase{"LinesShapedOneByOne", "لا\nمرحبا", {}, U"\uFEFB\n" + Marhaba},
        ShaperCase{"InvalidUtf8BecomesReplacement", "\xFFلا", {}, U"\uFEFB\uFFFD"},
        ShaperCase{"Empty", "", {}, U""}),
    [](const ::testing::TestParamInfo<ShaperCase>& p) { return std::string(p.param.name); });

// Only the 5 outside the braces may turn into a Hindu digit. {0} and {12} must survive both the
// digit option and the default reversal, or they would no longer name their arguments.
TEST(ArabicShaper, FormatPlaceholdersKeepTheirDigitsAndOrder) {
    const std::string out = ArabicShaper::Shape("لديك {0} نقطة و {12} 5", {.useHinduNumbers = true});
    EXPECT_NE(out.find("{0}"), std::string::npos) << out;
    EXPECT_NE(out.find("{12}"), std::string::npos) << out;
    EXPECT_NE(out.find("\u0665"), std::string::npos) << "the digit outside the placeholders is Hindu";
}

// Reversal is off in both passes, because turning the order around would change the string for a
// reason other than shaping.
TEST(ArabicShaper, ShapingShapedTextAgainKeepsTheLetters) {
    const Options logical{.reverse = false};
    const std::string once = ArabicShaper::Shape("طابق الأزواج من الأرقام", logical);
    EXPECT_EQ(ArabicShaper::Shape(once, logical), once);
}

TEST(ArabicShaper, AnUnbalancedTagIsKeptAndNothingBreaks) {
    const std::string out = ArabicShaper::Shape("<b>مرحبا بك", {.preserveTags = true});
    EXPECT_TRUE(Base::Utf8::IsValid(out));
    EXPECT_NE(out.find("<b>"), std::string::npos);
}

} // namespace
} // namespace Corvane::Engine::Testing
