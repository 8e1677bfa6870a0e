#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Tallyrun::Events::Core::Gallery {

class EventsAlertsServices;

// The "events-alerts" page: a window with buttons that open the events'
// three alerts (something wrong, no internet, storage full) and their
// loading screen through the events' UI, as the sample event (SampleEvent.h)
// would. OK closes an alert, contact-us closes it and, a moment
// later, opens the support desk's tickets (a line on `print`); the loading
// screen closes by its button or Escape, and its closing action prints once.
// Needs StartLocalization and StartThemes; the returned services live while
// the page shows.
std::shared_ptr<EventsAlertsServices>
BuildEventsAlertsPage(const Localization::LocalizationControllerBase& localization,
                      std::function<void(const std::string&)> print);

} // namespace Corvane::Tallyrun::Events::Core::Gallery
