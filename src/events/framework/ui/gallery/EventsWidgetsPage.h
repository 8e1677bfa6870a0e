#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::Core::Gallery {

class EventsWidgetsServices;

// The "events-widgets" page: the events' common widgets over the sample
// event's texts and looks (SampleEvent.h): its title as an event text,
// a countdown two days and five hours from now, a slider of five pages with
// its dots (a tap on the dots moves one page, forward to the last and back;
// each move prints `page N`), a themed states button that prints each state
// it shows (`button Pressed`), a spinner and a gift box. Needs
// StartLocalization and StartThemes; the returned services live while the
// page shows and hold `framework` (a SampleFramework's).
std::shared_ptr<EventsWidgetsServices>
BuildEventsWidgetsPage(std::shared_ptr<IEventsFramework> framework,
                       std::shared_ptr<Localization::LocalizationControllerBase> localization,
                       std::function<void(const std::string&)> print);

} // namespace Corvane::Tallyrun::Events::Core::Gallery
