/*
 * Counts the days since install and builds localized month-and-day texts. The count needs the app
 * controller taken at construction, while the text methods use only the localization passed in.
 */
#include "core/async/TimeProvider.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/CTime.h"

namespace Corvane::Tallyrun::Utils {

TimeProvider::TimeProvider()
    : TimeProvider(Core::DI::ProjectContext::GetInstance<Platform::IVaneAppController>()) {}

TimeProvider::TimeProvider(std::shared_ptr<Platform::IVaneAppController> vaneAppController)
    : _vaneAppController(std::move(vaneAppController)) {
    if (!_vaneAppController) {
        throw Base::ArgumentNullException("IVaneAppController");
    }
}

Core::TimeSpan TimeProvider::TimeFromInstall() const {
    // The install date comes marked UTC: days are counted on the player's own
    // calendar, so both sides are local days.
    const Core::DateTime installDay = _vaneAppController->InstallDate().ToLocalTime().Date();
    // Both sides are cut to midnight, so an install at 23:50 seen at 00:10 the next day gives one
    // whole day, not 20 minutes.
    return Core::CTime::Now().Date() - installDay;
}

std::string TimeProvider::GetMonthWithDayLocalized(const Localization::ILocalizationController& localization,
                                                   Core::DateTime time) {
    // The month is padded to two digits: March looks up "month_03_day".
    const std::string text = localization.GetValueByKey(Base::Format("month_{0:00}_day", time.Month()));
    if (text.empty()) {
        return {};
    }
    // The localized text is itself the format, so each language places the day where it needs it:
    // "March {0}" on the 5th gives "March 5".
    return Base::Format(text, time.Day());
}

std::string
TimeProvider::GetMonthWithDayNowLocalized(const Localization::ILocalizationController& localization) {
    return GetMonthWithDayLocalized(localization, Core::CTime::Now());
}

} // namespace Corvane::Tallyrun::Utils
