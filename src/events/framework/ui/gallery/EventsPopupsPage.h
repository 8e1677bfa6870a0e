#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Events::Core {
class IEventsFramework;
}

namespace Corvane::Tallyrun::Events::Core::Gallery {

class EventsPopupsServices;

// The "events-popups" page: the events' common popup `popup` opened over a
// sample event's page (SampleEvent.h) through a windows manager, as a
// module would open it; the page's button opens it again once it closed.
// Each press of a popup prints what it sends and calls (`action play`,
// `closed`). Needs StartLocalization and StartThemes; the returned services
// live while the page shows and hold `framework` (a SampleFramework's). A
// name not in EventsPopupNames is an ArgumentException.
std::shared_ptr<EventsPopupsServices>
BuildEventsPopupsPage(std::shared_ptr<IEventsFramework> framework,
                      std::shared_ptr<Localization::LocalizationControllerBase> localization,
                      const std::string& popup, std::function<void(const std::string&)> print);

// The names `popup` takes, in the page's order.
std::vector<std::string> EventsPopupNames();

} // namespace Corvane::Tallyrun::Events::Core::Gallery
