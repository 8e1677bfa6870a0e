#pragma once

#include "ui/elements/IAmountFormatter.h"

#include <memory>
#include <string>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::VaneUI::Widgets {

// The widget kit's counter text: the language's mask "um_counter_mask" with
// the suffixes "um_counter_k" and "um_counter_m" and the language's decimal
// separator ("." when it gives none), over the one counter arithmetic.
class AmountFormatter : public UiElements::IAmountFormatter {
public:
    // Reads the texts of `localization`; without one every counter text is
    // empty and the separator is ".".
    explicit AmountFormatter(std::shared_ptr<const Localization::ILocalizationController> localization)
        : _localization(std::move(localization)) {}

    std::string GetAmountLocalized(int rewardAmount, bool withPlus) override;
    std::string GetCounterFormatted(int amount, const std::string& mask, const std::string& symbolK,
                                    const std::string& symbolM, bool withPlus) const;
    // "{whole}{separator}{tenth}" with the language's separator.
    std::string FormatDecimal(int first, int second) const;

private:
    std::string DecimalSeparator() const;

    std::shared_ptr<const Localization::ILocalizationController> _localization;
};

} // namespace Corvane::VaneUI::Widgets
