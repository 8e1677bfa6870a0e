/*
 * Builds a countdown's data from an end date and a formatter made over the kit's unit keys.
 */
#include "ui/windows/widgets/VaneWidgetData.h"

#include "ui/windows/widgets/TimerFormatter.h"
#include "ui/windows/widgets/WidgetConstants.h"

namespace Corvane::VaneUI::Widgets {

// The localization is moved into the formatter; this object keeps no pointer of its own.
VaneWidgetTimerData::VaneWidgetTimerData(
    Core::DateTime endDate, std::shared_ptr<const Localization::ILocalizationController> localization)
    : EndDate(endDate),
      TimerFormatter(std::make_shared<Widgets::TimerFormatter>(
          std::move(localization), Constants::Localization::TimerD, Constants::Localization::TimerH,
          Constants::Localization::TimerM, Constants::Localization::TimerS)) {}

} // namespace Corvane::VaneUI::Widgets
