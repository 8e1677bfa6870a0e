#include "board/generators/GeneratorParameters.h"

#include <climits>
#include <gtest/gtest.h>

using Corvane::Tallyrun::Gameplay::BitArray;
using Corvane::Tallyrun::Generators::GeneratorParameters;

TEST(GeneratorParameters, ReadsSeedTexts) {
    struct Case {
        const char* Text;
        std::int32_t Seed;
        std::int32_t Pairs;
        std::int32_t Count;
    };
    // The caller's pairs are 7 throughout, so a kept default shows.
    const Case cases[] = {
        {"00000000323", 0, 3, 35},
        {"00000000A23", 0, 11, 35}, // A is 11, not 10
        {"00000000F23", 0, 16, 35},
        {"00000001123", 1, 1, 35},
        {"0000000012F", 0, 1, 47},
        {"000000001FF", 0, 1, 255},
        {"00000000100", 0, 1, 35},  // count 00 is below 1
        {"000000001", 0, 1, 35},    // no count field
        {"0000000012", 0, 1, 35},   // half a count field
        {"0000000012A0", 0, 1, 42}, // characters past the count are ignored
        {"FFFFFFFF3", -1, 3, 35},
        {"80000000323", INT_MIN, 3, 35},
        {"7FFFFFFF0FF", INT_MAX, 0, 255},
        {"0000000a1", 0, 7, 35},    // lower case: invalid
        {"00000000323 ", 0, 7, 35}, // a blank: invalid
        {"12345678", 0, 7, 35},     // too short
        {"0000000G323", 0, 7, 35},
        {"", 0, 7, 35},
        // Other scripts' decimal digits make a valid text; the seed field
        // must still be hex to be read, the pairs digit ASCII to count.
        {"\u0660\u0660\u0660\u0660\u0660\u0660\u0660\u0660323", 0, 7, 35},
        {"00000009\u0663FF", 9, 7, 255},
        {"\xFF\xFE"
         "000000323",
         0, 7, 35}, // not UTF-8
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto parameters = GeneratorParameters::FromSeed(c.Text, 9, 7, 200, std::nullopt);
        EXPECT_EQ(parameters.Seed, c.Seed);
        EXPECT_EQ(parameters.Pairs, c.Pairs);
        EXPECT_EQ(parameters.Count, c.Count);
        EXPECT_EQ(parameters.Width, 9);
        EXPECT_EQ(parameters.MaxAttempts, 200);
        EXPECT_EQ(parameters.Mask, BitArray{true});
    }
    const auto masked = GeneratorParameters::FromSeed("00000000323", 5, 3, 12, BitArray{true, false});
    EXPECT_EQ(masked, GeneratorParameters(35, 5, 3, 0, 12, BitArray{true, false}));
}

TEST(GeneratorParameters, ValidatesSeedTexts) {
    struct Case {
        const char* Text;
        bool Valid;
    };
    const Case cases[] = {
        {"00000000323", true},
        {"000000001", true},
        {"ABCDEF0123456789", true},
        {"\u0966\u0967\u0968\u0969\u096A\u096B\u096C\u096D\u096E", true}, // Devanagari digits
        {"00000000", false},
        {"0000000a1", false},
        {"0000000G1", false},
        {"0000 0000 1", false},
        {"\u00B2\u00B2\u00B2\u00B2\u00B2\u00B2\u00B2\u00B2\u00B2",
         false}, // superscripts are no decimal digits
        {"\xF0\x9D\x9F\x8E"
         "00000000",
         false}, // a digit outside the basic plane
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneratorParameters::IsSeedValid(c.Text), c.Valid) << c.Text;
    }
}

TEST(GeneratorParameters, ConvertsOneSeedCharacter) {
    struct Case {
        char32_t Character;
        bool Ok;
        std::int32_t Value;
    };
    const Case cases[] = {{U'0', true, 0},  {U'9', true, 9},  {U'A', true, 11},     {U'F', true, 16},
                          {U'a', false, 0}, {U'G', false, 0}, {U'\u0663', false, 0}};
    for (const auto& c : cases) {
        std::int32_t value = -5;
        EXPECT_EQ(GeneratorParameters::TryFromHex(c.Character, value), c.Ok) << static_cast<int>(c.Character);
        EXPECT_EQ(value, c.Value);
    }
}

TEST(GeneratorParameters, FillsLeadingZeroes) {
    EXPECT_EQ(GeneratorParameters::FillLeadingZeroes("1A"), "0000000001A");
    EXPECT_EQ(GeneratorParameters::FillLeadingZeroes(""), "00000000000");
    EXPECT_EQ(GeneratorParameters::FillLeadingZeroes("00000000323"), "00000000323");
    EXPECT_EQ(GeneratorParameters::FillLeadingZeroes("123456789ABC"), "123456789ABC");
}

TEST(GeneratorParameters, DefaultsAMissingOrEmptyMask) {
    const GeneratorParameters none(10, 9, 3, 42, 200, std::nullopt);
    EXPECT_EQ(none.Mask, BitArray{true});
    EXPECT_EQ(none.Seed, 42);
    // An empty mask would divide by zero wherever the mask repeats.
    EXPECT_EQ(GeneratorParameters(10, 9, 3, 42, 200, BitArray{}).Mask, BitArray{true});
}
