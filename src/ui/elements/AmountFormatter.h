#pragma once

#include "ui/elements/IAmountFormatter.h"
#include "ui/windows/AmountFormatting.h"

#include <memory>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::UiElements {

// Counts shortened to thousands and millions in the current language: the
// mask "um_counter_mask" with the suffixes "um_counter_k" and "um_counter_m"
// (shaped for Arabic) and the language's decimal separator. Without a
// localisation controller every text is empty.
class AmountFormatter : public IAmountFormatter {
public:
    // Reads the texts of `localization`, which may be null.
    explicit AmountFormatter(std::shared_ptr<const Localization::LocalizationControllerBase> localization)
        : _localization(std::move(localization)) {}

    std::string GetAmountLocalized(int rewardAmount, bool withPlus) override;
    virtual std::string GetCounterFormatted(int rewardAmount, bool withPlus);
    virtual VaneUI::AmountFormatting::CounterValues GetCounterValuesFormatted(int rewardAmount);
    virtual std::string FormatDecimal(int first, int second);

protected:
    // The language's texts now.
    VaneUI::AmountFormatting::CounterTexts CurrentTexts() const;

private:
    std::shared_ptr<const Localization::LocalizationControllerBase> _localization;
};

} // namespace Corvane::UiElements
