#pragma once

#include <string>

#include "ui/elements/IAmountFormatter.h"
#include "ui/windows/AmountFormatting.h"

namespace Corvane::UiElements {

// Counts shortened to thousands and millions in the current language: the
// mask "um_counter_mask" with the suffixes "um_counter_k" and "um_counter_m"
// (shaped for Arabic) and the language's decimal separator. Without a
// localisation controller every text is empty.
class AmountFormatter : public IAmountFormatter {
public:
    std::string GetAmountLocalized(int rewardAmount, bool withPlus) override;
    virtual std::string GetCounterFormatted(int rewardAmount, bool withPlus);
    virtual VaneUI::AmountFormatting::CounterValues GetCounterValuesFormatted(int rewardAmount);
    virtual std::string FormatDecimal(int first, int second);

protected:
    // The language's texts now.
    static VaneUI::AmountFormatting::CounterTexts CurrentTexts();
};

} // namespace Corvane::UiElements
