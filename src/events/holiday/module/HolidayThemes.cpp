/*
 * Connects an event's theme settings to the framework's themes, one provider per package. Register
 * and Unregister must use the same event type, event id and part number, since these identify the
 * provider to remove.
 */
#include "events/holiday/module/HolidayThemes.h"

#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/holiday/event/PreparationEvent.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

void HolidayThemes::Register(Core::SubControllerThemes& themes, std::uint32_t eventId,
                             Core::Records::EventPackageType part, std::string_view settings) {
    const auto partId = static_cast<std::uint32_t>(part);
    // The provider is added without first testing the settings, unlike the texts, where an empty
    // set is skipped. The label names the source: event 7 with part number 1 reads holiday event 7
    // (package 1).
    themes.AddThemesProvider(PreparationEvent::EventTypeId, eventId, partId,
                             Core::EventThemesJson::ReadSimple({}, settings,
                                                               "holiday event " + std::to_string(eventId) +
                                                                   " (package " + std::to_string(partId) +
                                                                   ")"));
}

void HolidayThemes::Unregister(Core::SubControllerThemes& themes, std::uint32_t eventId,
                               Core::Records::EventPackageType part) {
    themes.RemoveThemesProvider(PreparationEvent::EventTypeId, eventId, static_cast<std::uint32_t>(part));
}

} // namespace Corvane::Tallyrun::Events::Preparation
