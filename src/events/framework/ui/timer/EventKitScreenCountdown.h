#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/ui/timer/EventKitCountdown.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Core {

// An event screen's countdown to its event's end: it counts while the
// screen shows and hides at the end, or at a change of the event's state
// that ends it early (a time-out); while the screen hides it stops, its
// text kept. The owner keeps it in place (its listener points at it) and
// outlives it. Main thread.
class EventKitScreenCountdown {
public:
    EventKitCountdown& Countdown() { return _countdown; }

    // Listens to `stateChanged` (may be null: no change ends it), stopping
    // and hiding once `endsIt` (may be empty: none does) answers true, and
    // counts to `finishDate` (Unix seconds of the local clock); an end
    // already past shows nothing. `timers` as EventKitCountdown::Start.
    void Show(const void* owner, Base::Event<>* stateChanged, std::function<bool()> endsIt,
              std::uint32_t finishDate, EventsTimerBehaviour* timers);
    // Stops listening and counting, leaving the text as it is.
    void Hide();
    // Stops counting and hides the text; still listening until Hide.
    void HideText() { _countdown.Stop(true); }

private:
    EventKitCountdown _countdown;
    std::function<bool()> _endsIt;
    Base::Subscription _stateChanged;
};

} // namespace Corvane::Tallyrun::Events::Core
