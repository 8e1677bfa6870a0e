/*
 * Builds the text of reward counters and of one-place decimals from the language's texts.
 * GetAmountLocalized reads mask and suffixes and passes them to GetCounterFormatted, which adds
 * the separator and leaves the arithmetic to AmountFormatting::Compose. Nothing is kept between
 * calls, so each text follows what the controller returns at that moment.
 */
#include "ui/windows/widgets/AmountFormatter.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/AmountFormatting.h"
#include "ui/windows/widgets/WidgetConstants.h"

namespace Corvane::VaneUI::Widgets {

std::string AmountFormatter::DecimalSeparator() const {
    // A null controller makes the cast give null as well, so it ends at the "." below just like a
    // controller of another type.
    if (const auto* controller =
            dynamic_cast<const Localization::LocalizationControllerBase*>(_localization.get())) {
        if (const auto* numbers = controller->NumberFormatter();
            numbers && !numbers->DecimalSeparator().empty()) {
            return numbers->DecimalSeparator();
        }
    }
    return ".";
}

std::string AmountFormatter::GetAmountLocalized(int rewardAmount, bool withPlus) {
    const auto& controller = _localization;
    if (!controller) {
        return {};
    }
    std::string k = controller->GetValueByKey(Constants::Localization::CounterK);
    std::string m = controller->GetValueByKey(Constants::Localization::CounterM);
    if (controller->IsArabic()) {
        // Only the suffixes are fixed here; the mask is passed on as it was read.
        k = Localization::ArabicSupport::Fix(k);
        m = Localization::ArabicSupport::Fix(m);
    }
    return GetCounterFormatted(rewardAmount, controller->GetValueByKey(Constants::Localization::CounterMask),
                               k, m, withPlus);
}

std::string AmountFormatter::GetCounterFormatted(int amount, const std::string& mask,
                                                 const std::string& symbolK, const std::string& symbolM,
                                                 bool withPlus) const {
    return AmountFormatting::Compose({mask, symbolK, symbolM, DecimalSeparator()}, amount, withPlus);
}

std::string AmountFormatter::FormatDecimal(int first, int second) const {
    // `second` is written without padding: with "." as separator, 1 and 5 give "1.5".
    return Base::Format("{0}{1}{2}", first, DecimalSeparator(), second);
}

} // namespace Corvane::VaneUI::Widgets
