/*
 * Checks composite formatting, where numbered items pick arguments by index, and FormatOne, which
 * applies one pattern to one value. Well-formed input is compared as a whole string, while a
 * malformed format must throw FormatException.
 */
#include "base/Exceptions.h"
#include "base/Format.h"

#include <gtest/gtest.h>

using Corvane::Base::Format;
using Corvane::Base::FormatException;
using Corvane::Base::FormatOne;
using Corvane::Base::FormatValue;

TEST(Format, CompositeItems) {
    EXPECT_EQ(
        Format("[{0}] #{1} {2} {3}:{4} {5}:{6}", "BoardCellData", 12u, 7, "IsClosed", false, "Generation", 0),
        "[BoardCellData] #12 7 IsClosed:False Generation:0");
    EXPECT_EQ(Format("{1}-{0}-{1}", "a", "b"), "b-a-b");
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    // A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, MalformedFormatsThrow) {
    // One argument is passed, so {1} fails on its index, not on its syntax.
    for (const char* bad : {"{", "}", "{x}", "{0", "{1}", "{0,}", "a}b"}) {
        EXPECT_THROW(Format(bad, 1), FormatException) << bad;
    }
}

TEST(Format, NumberFormats) {
    struct Case {
        FormatValue Value;
        const char* Pattern;
        const char* Expected;
    };
    // Halves round away from zero: 2.5 under F0 gives 3 and 0.125 under F2 gives 0.13. A negative
    // value that rounds to zero loses its sign, and text ignores a numeric pattern.
    const Case cases[] = {
        {5, "00", "05"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {1234567, "N0", "1,234,567"},
        {-1234, "N0", "-1,234"},
        {12, "N2", "12.00"},
        {1234.5678, "N2", "1,234.57"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {-1, "X8", "FFFFFFFF"},
        {2.5, "F0", "3"},
        {0.125, "F2", "0.13"},
        {-0.001, "F2", "0.00"},
        {3.14159, "0.00", "3.14"},
        {3.1, "0.##", "3.1"},
        {3.0, "0.##", "3"},
        {1234567.0, "#,0", "1,234,567"},
        {0.5, "P0", "50 %"},
        {12.5, "", "12.5"},
        {2.0f / 3.0f, "", "0.6666667"},
        {0.1, "", "0.1"},
        {true, "", "True"},
        {"text", "00", "text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatOne(c.Value, c.Pattern), c.Expected) << c.Pattern << " -> " << c.Expected;
    }
}
