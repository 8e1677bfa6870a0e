#pragma once

#include "core/api/ITimeProvider.h"
#include "core/api/IVaneAppController.h"
#include "core/di/Bindable.h"
#include "core/runtime/DateTime.h"

#include <memory>
#include <string>

namespace Corvane::Localization {
class ILocalizationController;
}

namespace Corvane::Tallyrun::Utils {

class TimeProvider final : public virtual Core::Bindable, public ITimeProvider {
public:
    // The app module bound in the project context; none bound is
    // ArgumentNullException("IVaneAppController").
    TimeProvider();
    // A null controller is ArgumentNullException("IVaneAppController").
    explicit TimeProvider(std::shared_ptr<Platform::IVaneAppController> vaneAppController);

    // From the shared clock's local today back to the install date's day.
    Core::TimeSpan TimeFromInstall() const override;

    // The text of "month_01_day" ... "month_12_day" for the month of `time`,
    // with the day of the month as {0}; empty when the key has no text.
    static std::string GetMonthWithDayLocalized(const Localization::ILocalizationController& localization,
                                                Core::DateTime time);
    static std::string GetMonthWithDayNowLocalized(const Localization::ILocalizationController& localization);

private:
    std::shared_ptr<Platform::IVaneAppController> _vaneAppController;
};

} // namespace Corvane::Tallyrun::Utils
