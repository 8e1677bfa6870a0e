/*
 * Turns whole amounts into counter text for the current language. The texts are read from the
 * localisation controller on each call, through CurrentTexts, and nothing is cached, so a language
 * change shows in the next string built. AmountFormatting does the composing and splitting;
 * splitting needs no texts.
 */
#include "ui/elements/AmountFormatter.h"

#include "base/Format.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/elements/Constants.h"

namespace Corvane::UiElements {

VaneUI::AmountFormatting::CounterTexts AmountFormatter::CurrentTexts() const {
    VaneUI::AmountFormatting::CounterTexts texts;
    const auto& controller = _localization;
    if (!controller) {
        return texts;
    }
    texts.Mask = controller->GetValueByKey(Constants::Localization::CounterMask);
    texts.ThousandsSuffix = controller->GetValueByKey(Constants::Localization::CounterK);
    texts.MillionsSuffix = controller->GetValueByKey(Constants::Localization::CounterM);
    // Only the suffixes are shaped here; the mask goes to Compose as it was read.
    if (controller->IsArabic()) {
        texts.ThousandsSuffix = Localization::ArabicSupport::Fix(texts.ThousandsSuffix);
        texts.MillionsSuffix = Localization::ArabicSupport::Fix(texts.MillionsSuffix);
    }
    // Without a number formatter the separator keeps the default of CounterTexts.
    if (const auto* numbers = controller->NumberFormatter()) {
        texts.DecimalSeparator = numbers->DecimalSeparator();
    }
    return texts;
}

std::string AmountFormatter::GetAmountLocalized(int rewardAmount, bool withPlus) {
    return GetCounterFormatted(rewardAmount, withPlus);
}

std::string AmountFormatter::GetCounterFormatted(int rewardAmount, bool withPlus) {
    return VaneUI::AmountFormatting::Compose(CurrentTexts(), rewardAmount, withPlus);
}

VaneUI::AmountFormatting::CounterValues AmountFormatter::GetCounterValuesFormatted(int rewardAmount) {
    return VaneUI::AmountFormatting::Split(rewardAmount);
}

std::string AmountFormatter::FormatDecimal(int first, int second) {
    // `second` is written as it is, without zero padding: 1 and 5 with the separator "." give
    // "1.5".
    return Base::Format("{0}{1}{2}", first, CurrentTexts().DecimalSeparator, second);
}

} // namespace Corvane::UiElements
