#pragma once

#include <string>
#include <string_view>

// The arithmetic of the counter texts ("1.5K", "+3", "2.7M") that both
// amount formatters of the window and element kits share; they only differ
// in where they read the mask, the suffixes and the decimal separator.
namespace Corvane::VaneUI::AmountFormatting {

enum class CounterSuffix { None, Thousands, Millions };

// An amount split into a whole part and one truncated tenth.
struct CounterValues {
    int Whole = 0;
    int Tenth = 0;
    CounterSuffix Suffix = CounterSuffix::None;
    bool operator==(const CounterValues&) const = default;
};

// Below 1000 the amount stays whole; up to 999999 it counts thousands, from
// 1000000 millions. Divisions truncate.
CounterValues Split(int amount);

// The texts a counter is composed of, as the language gives them.
struct CounterTexts {
    std::string Mask; // "{0}{1}{2}": sign, number, suffix
    std::string ThousandsSuffix;
    std::string MillionsSuffix;
    std::string DecimalSeparator;
};

// The mask with "+" (or nothing), the number (its tenth after the decimal
// separator unless 0) and the suffix. A mask that is not a valid format
// gives the bare number, so a broken language file never hides a count.
std::string Compose(const CounterTexts& texts, int amount, bool withPlus);

} // namespace Corvane::VaneUI::AmountFormatting
