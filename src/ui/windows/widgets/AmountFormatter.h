#pragma once

#include <string>

namespace Corvane::VaneUI::Widgets {

class IAmountFormatter {
public:
    virtual ~IAmountFormatter() = default;
    // "1.5K", "+3", "2M" in the current language.
    virtual std::string GetAmountLocalized(int rewardAmount, bool withPlus) = 0;
};

// The widget kit's counter text: the language's mask "um_counter_mask" with
// the suffixes "um_counter_k" and "um_counter_m" and the language's decimal
// separator ("." when it gives none), over the one counter arithmetic.
class AmountFormatter : public IAmountFormatter {
public:
    std::string GetAmountLocalized(int rewardAmount, bool withPlus) override;
    static std::string GetCounterFormatted(int amount, const std::string& mask, const std::string& symbolK,
                                           const std::string& symbolM, bool withPlus);
    // "{whole}{separator}{tenth}" with the current language's separator.
    static std::string FormatDecimal(int first, int second);
};

} // namespace Corvane::VaneUI::Widgets
