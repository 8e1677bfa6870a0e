/*
 * Cuts a count down to a whole part, one tenth and a suffix, then fills the language's mask with
 * them.
 */
#include "ui/windows/AmountFormatting.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::VaneUI::AmountFormatting {

CounterValues Split(int amount) {
    if (amount < 1000) {
        return {amount, 0, CounterSuffix::None};
    }
    if (amount < 1000000) {
        // For 1599 this gives 1 and 599 / 100 = 5, so "1.5K"; 999999 gives 999 and 9 and does not
        // round up to a million.
        return {amount / 1000, amount % 1000 / 100, CounterSuffix::Thousands};
    }
    return {amount / 1000000, amount % 1000000 / 100000, CounterSuffix::Millions};
}

std::string Compose(const CounterTexts& texts, int amount, bool withPlus) {
    const CounterValues values = Split(amount);
    std::string number = std::to_string(values.Whole);
    // A zero tenth is left out: 2000 reads "2K", not "2.0K".
    if (values.Suffix != CounterSuffix::None && values.Tenth != 0) {
        number = Base::Format("{0}{1}{2}", values.Whole, texts.DecimalSeparator, values.Tenth);
    }
    // The std::string() branch makes the whole conditional a temporary, which this reference keeps
    // alive.
    const std::string& suffix = values.Suffix == CounterSuffix::Thousands  ? texts.ThousandsSuffix
                                : values.Suffix == CounterSuffix::Millions ? texts.MillionsSuffix
                                                                           : std::string();
    const std::string sign = withPlus ? "+" : "";
    try {
        return Base::Format(texts.Mask, sign, number, suffix);
    } catch (const Base::FormatException&) {
        return sign + number + suffix;
    }
}

} // namespace Corvane::VaneUI::AmountFormatting
