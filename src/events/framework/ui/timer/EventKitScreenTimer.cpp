/*
 * Gives a behaviour the screen countdown: Show listens for an early end and starts the count,
 * while hiding and destruction share one path that releases the listener and the timer.
 */
#include "events/framework/ui/timer/EventKitScreenTimer.h"

#include "events/framework/ui/timer/CommonUiTimer.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Core {

void EventKitScreenTimer::DescribeCopy(Engine::CopyDescription<EventKitScreenTimer>& d) {
    d.Base<Engine::Behaviour>().Reference(&EventKitScreenTimer::_timer);
}

void EventKitScreenTimer::Show(Base::Event<>* stateChanged, std::function<bool()> endsIt,
                               std::uint32_t finishDate, EventsTimerBehaviour* timers) {
    _stateChanged.Reset();
    _endsIt = std::move(endsIt);
    if (stateChanged) {
        _stateChanged = stateChanged->Subscribe([this] {
            if (_endsIt && _endsIt()) {
                _countdown.Stop(true);
            }
        });
    }
    // This object is the key of the events' timer, so it must live until the countdown stops.
    _countdown.Start(this, finishDate, timers, {});
}

void EventKitScreenTimer::OnHide() {
    _stateChanged.Reset();
    _countdown.Stop(false);
}

void EventKitScreenTimer::OnDestroy() {
    // Both callbacks hold `this`, so they are released before the base tears down.
    OnHide();
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::Core
