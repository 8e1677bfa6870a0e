/*
 * Checks how a CSV line is split into fields and when an optional text counts as having a value.
 * The split cases form a table, each run as a test of its own.
 */
#include "tools/playtest/StringUtils.h"

#include <gtest/gtest.h>

namespace {

namespace StringUtils = Corvane::Tallyrun::Utils::StringUtils;
using Fields = std::vector<std::string>;

struct SplitCase {
    const char* Name;
    const char* Line;
    Fields Expected;
};

class SplitCsvLine : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCsvLine, SplitsAtCommasOutsideQuotes) {
    EXPECT_EQ(StringUtils::SplitCsvLine(GetParam().Line), GetParam().Expected);
}

// Empty fields count at the start and in the middle but not after a last comma: ",a" gives two
// fields, "a,b," also two and "," just one. Each Name becomes part of the test's name, so it must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCsvLine,
    testing::Values(SplitCase{"QuotedComma", R"(a, " b,c " ,d)", {"a", "b,c", "d"}},
                    SplitCase{"EmptyLine", "", {}}, SplitCase{"SingleComma", ",", {""}},
                    SplitCase{"TrailingCommaAddsNoField", "a,b,", {"a", "b"}},
                    SplitCase{"LeadingCommaAddsEmptyField", ",a", {"", "a"}},
                    SplitCase{"EmptyFieldsBetween", "a,,b", {"a", "", "b"}},
                    SplitCase{
                        "FieldsAreTrimmed", " \tseed ,  pluses\t,tries \r", {"seed", "pluses", "tries"}},
                    SplitCase{"DoubledQuoteIsOneQuote", R"(x,"say ""hi""",y)", {"x", R"(say "hi")", "y"}},
                    SplitCase{"EmptyQuotedField", R"(x,"",y)", {"x", "", "y"}},
                    SplitCase{"QuotesMidFieldAreDropped", R"(ab"c,d"e)", {"abc,de"}},
                    SplitCase{"UnclosedQuoteKeepsCommas", R"(a,"b,c)", {"a", "b,c"}}),
    [](const testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.Name); });

// An absent text and an empty one are treated alike.
TEST(StringUtils, HasValueIsFalseForNoneAndEmpty) {
    EXPECT_FALSE(StringUtils::HasValue(std::nullopt));
    EXPECT_FALSE(StringUtils::HasValue(std::string()));
    EXPECT_TRUE(StringUtils::HasValue(std::string("x")));
}

} // namespace
