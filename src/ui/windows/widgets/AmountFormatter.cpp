#include "ui/windows/widgets/AmountFormatter.h"

#include "base/Format.h"
#include "l10n/ArabicSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/api/ILocalizationController.h"
#include "ui/windows/AmountFormatting.h"
#include "ui/windows/widgets/WidgetConstants.h"

namespace Corvane::VaneUI::Widgets {

namespace {

std::string DecimalSeparator() {
    const auto controller =
        std::dynamic_pointer_cast<Localization::LocalizationControllerBase>(Localization::ILocalizationController::Instance());
    if (controller) {
        if (const auto* numbers = controller->NumberFormatter(); numbers && !numbers->DecimalSeparator().empty()) {
            return numbers->DecimalSeparator();
        }
    }
    return ".";
}

} // namespace

std::string AmountFormatter::GetAmountLocalized(int rewardAmount, bool withPlus) {
    const auto controller = Localization::ILocalizationController::Instance();
    if (!controller) {
        return {};
    }
    std::string k = controller->GetValueByKey(Constants::Localization::CounterK);
    std::string m = controller->GetValueByKey(Constants::Localization::CounterM);
    if (controller->IsArabic()) {
        k = Localization::ArabicSupport::Fix(k);
        m = Localization::ArabicSupport::Fix(m);
    }
    return GetCounterFormatted(rewardAmount, controller->GetValueByKey(Constants::Localization::CounterMask), k, m,
                               withPlus);
}

std::string AmountFormatter::GetCounterFormatted(int amount, const std::string& mask, const std::string& symbolK,
                                                 const std::string& symbolM, bool withPlus) {
    return AmountFormatting::Compose({mask, symbolK, symbolM, DecimalSeparator()}, amount, withPlus);
}

std::string AmountFormatter::FormatDecimal(int first, int second) {
    return Base::Format("{0}{1}{2}", first, DecimalSeparator(), second);
}

} // namespace Corvane::VaneUI::Widgets
