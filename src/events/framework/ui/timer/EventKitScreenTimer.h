#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/timer/EventKitCountdown.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Core {

class CommonUiTimer;

// An event screen's countdown to its event's end: it counts while the
// screen shows and hides at the end, or at a change of the event's state
// that ends it early (a time-out); while the screen hides it stops, its
// text kept. A module's timer says in its own Initialize and OnShow what it
// counts to and what ends its event early. Main thread.
class EventKitScreenTimer : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventKitScreenTimer>& d);

    Engine::Handle<CommonUiTimer> _timer;

    // Stops listening and counting, leaving the text as it is.
    void OnHide();
    // Stops counting and hides the text (the screen's own end of it).
    void ManualHide() { _countdown.Stop(true); }

protected:
    EventKitCountdown& Countdown() { return _countdown; }
    // Listens to `stateChanged` (may be null: no change ends it), stopping
    // and hiding once `endsIt` (may be empty: none does) answers true, and
    // counts to `finishDate` (Unix seconds of the local clock); an end
    // already past shows nothing. `timers` as EventKitCountdown::Start.
    void Show(Base::Event<>* stateChanged, std::function<bool()> endsIt, std::uint32_t finishDate,
              EventsTimerBehaviour* timers);
    void OnDestroy() override;

private:
    EventKitCountdown _countdown;
    std::function<bool()> _endsIt;
    Base::Subscription _stateChanged;
};

} // namespace Corvane::Tallyrun::Events::Core
