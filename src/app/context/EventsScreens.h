#pragma once

#include "base/Subscription.h"
#include "events/framework/binding/EventsBindingServices.h"

#include <memory>

namespace Corvane::Platform {
class IAdsManagerTallyrun;
}

namespace Corvane::Tallyrun::Events::Binding {
class EventsCoreWrapper;
}

namespace Corvane::Tallyrun {

// Fills what the events binding asks of the screens: the windows of the
// menu scene (none on other scenes), the continue-or-restart sheet there,
// and the "game_start" interstitial. `ads` may be null: no interstitial
// then shows.
void AddEventsScreens(Events::Binding::EventsBindingServices& services,
                      std::shared_ptr<Platform::IAdsManagerTallyrun> ads);

// Hands every window the windows managers open to the wrapper's status-bar
// rule while the subscription lives; a wrapper gone meanwhile is skipped.
[[nodiscard]] Base::Subscription
WatchEventsStatusBar(std::weak_ptr<Events::Binding::EventsCoreWrapper> events);

} // namespace Corvane::Tallyrun
