/*
 * Tests the conversion of simple values to text and back. One helper checks the exact text written
 * and that parsing it restores the value, a second test lists the looser spellings that parsing
 * also accepts, and a table of bad texts separates malformed input from well-formed numbers that
 * do not fit the type.
 */
#include "base/Exceptions.h"
#include "core/data/OverflowException.h"
#include "core/data/SimpleValueText.h"
#include "core/data/TestFiles.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace Corvane::DataManagement;

namespace {

// T comes from the argument, so the casts at the calls decide which conversion is tested.
template <typename T> void ExpectRoundTrip(T value, const char* text) {
    EXPECT_EQ(SimpleValueText::ToText(value), text);
    // The compile-time test keeps isnan away from strings and other types that it does not suit.
    if constexpr (std::is_floating_point_v<T>) {
        // NaN compares unequal to itself, so the equality check at the end would fail even for a
        // correct round trip.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(SimpleValueText::Parse<T>(text)));
            return;
        }
    }
    EXPECT_EQ(SimpleValueText::Parse<T>(text), value) << text;
}

TEST(SimpleValueText, ExtremesRoundTrip) {
    ExpectRoundTrip(true, "True");
    ExpectRoundTrip(false, "False");
    ExpectRoundTrip('q', "q");
    // A plain char is written as its character, while signed char and unsigned char are written as
    // numbers.
    ExpectRoundTrip(static_cast<signed char>(-128), "-128");
    ExpectRoundTrip(static_cast<unsigned char>(255), "255");
    ExpectRoundTrip(static_cast<short>(-32768), "-32768");
    ExpectRoundTrip(static_cast<unsigned short>(65535), "65535");
    ExpectRoundTrip(std::numeric_limits<int>::min(), "-2147483648");
    ExpectRoundTrip(std::numeric_limits<unsigned>::max(), "4294967295");
    ExpectRoundTrip(std::numeric_limits<std::int64_t>::min(), "-9223372036854775808");
    ExpectRoundTrip(std::numeric_limits<std::int64_t>::max(), "9223372036854775807");
    ExpectRoundTrip(std::numeric_limits<unsigned long long>::max(), "18446744073709551615");
    ExpectRoundTrip(0.1, "0.1");
    // Seven digits are enough to read back the same float; 0.666667 would give a different one.
    ExpectRoundTrip(2.0f / 3.0f, "0.6666667");
    ExpectRoundTrip(-1e300, "-1E+300");
    ExpectRoundTrip(std::numeric_limits<double>::infinity(), "Infinity");
    ExpectRoundTrip(-std::numeric_limits<float>::infinity(), "-Infinity");
    ExpectRoundTrip(std::numeric_limits<double>::quiet_NaN(), "NaN");
    ExpectRoundTrip(std::string("any text, \xc3\xa9"), "any text, \xc3\xa9");
}

TEST(SimpleValueText, ReadsWhatTheInvariantConversionAccepts) {
    // Blanks around a number are dropped, while one between digits is a format error, as the
    // InnerBlank case shows.
    EXPECT_EQ(SimpleValueText::Parse<int>(" 12 "), 12);
    EXPECT_EQ(SimpleValueText::Parse<int>("+5"), 5);
    // A minus sign is not refused as such for an unsigned type: -0 is zero and fits, whereas -1 is
    // an overflow.
    EXPECT_EQ(SimpleValueText::Parse<unsigned>("-0"), 0u);
    EXPECT_EQ(SimpleValueText::Parse<int>("007"), 7);
    EXPECT_TRUE(SimpleValueText::Parse<bool>(" true "));
    EXPECT_FALSE(SimpleValueText::Parse<bool>("FALSE"));
    EXPECT_EQ(SimpleValueText::Parse<double>("1e3"), 1000.0);
    EXPECT_EQ(SimpleValueText::Parse<double>(" -2.5 "), -2.5);
    // Strings are not trimmed, unlike numbers and booleans.
    EXPECT_EQ(SimpleValueText::Parse<std::string>(" kept as is "), " kept as is ");
}

struct BadTextCase {
    const char* Name;
    void (*Parse)();
    // True expects OverflowException, for a proper number outside the type's range; false expects
    // FormatException, for text that is no value of the type.
    bool Overflow;
};

class SimpleValueTextRefused : public testing::TestWithParam<BadTextCase> {};

TEST_P(SimpleValueTextRefused, Throws) {
    if (GetParam().Overflow) {
        EXPECT_THROW(GetParam().Parse(), OverflowException);
    } else {
        EXPECT_THROW(GetParam().Parse(), Corvane::Base::FormatException);
    }
}

// Form is judged before range: the long run of digits overflows, but the same digits followed by a
// letter are a format error. The short and signed char cases lie one step past the limits of
// 32767, -32768 and 127, and 1e40 lies beyond the float maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Texts, SimpleValueTextRefused,
    testing::Values(
        BadTextCase{"Empty", [] { SimpleValueText::Parse<int>(""); }, false},
        BadTextCase{"SignOnly", [] { SimpleValueText::Parse<int>("-"); }, false},
        BadTextCase{"Fraction", [] { SimpleValueText::Parse<int>("1.5"); }, false},
        BadTextCase{"InnerBlank", [] { SimpleValueText::Parse<int>("1 2"); }, false},
        BadTextCase{"Hex", [] { SimpleValueText::Parse<int>("0x10"); }, false},
        BadTextCase{"HugeDigits", [] { SimpleValueText::Parse<long>("99999999999999999999999"); }, true},
        BadTextCase{"HugeWithLetter", [] { SimpleValueText::Parse<long>("99999999999999999999999x"); },
                    false},
        BadTextCase{"ShortOverflow", [] { SimpleValueText::Parse<short>("32768"); }, true},
        BadTextCase{"ShortUnderflow", [] { SimpleValueText::Parse<short>("-32769"); }, true},
        BadTextCase{"SignedByte", [] { SimpleValueText::Parse<signed char>("128"); }, true},
        BadTextCase{"NegativeUnsigned", [] { SimpleValueText::Parse<unsigned long>("-1"); }, true},
        BadTextCase{"BoolWord", [] { SimpleValueText::Parse<bool>("yes"); }, false},
        BadTextCase{"EmptyChar", [] { SimpleValueText::Parse<char>(""); }, false},
        BadTextCase{"DoubleWord", [] { SimpleValueText::Parse<double>("abc"); }, false},
        BadTextCase{"DoubleTrailing", [] { SimpleValueText::Parse<double>("1.5x"); }, false},
        BadTextCase{"DoubleTwoSigns", [] { SimpleValueText::Parse<double>("+-1"); }, false},
        BadTextCase{"FloatOverflow", [] { SimpleValueText::Parse<float>("1e40"); }, true}),
    Corvane::Tests::CaseName());

} // namespace
