/*
 * Ties a countdown to a state event: Show subscribes and starts the count, and Hide undoes both.
 */
#include "events/framework/ui/timer/EventKitScreenCountdown.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Core {

void EventKitScreenCountdown::Show(const void* owner, Base::Event<>* stateChanged,
                                   std::function<bool()> endsIt, std::uint32_t finishDate,
                                   EventsTimerBehaviour* timers) {
    // The old listener goes before _endsIt changes, so an earlier event can't run the new
    // condition.
    _stateChanged.Reset();
    _endsIt = std::move(endsIt);
    if (stateChanged) {
        // The condition is asked at a change only, not when Show itself runs.
        _stateChanged = stateChanged->Subscribe([this] {
            if (_endsIt && _endsIt()) {
                _countdown.Stop(true);
            }
        });
    }
    _countdown.Start(owner, finishDate, timers, {});
}

void EventKitScreenCountdown::Hide() {
    _stateChanged.Reset();
    _countdown.Stop(false);
}

} // namespace Corvane::Tallyrun::Events::Core
