#pragma once

// The event screen's countdown to the event's end.

#include "base/Event.h"
#include "engine/CopyDescription.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/framework/ui/timer/EventKitScreenTimer.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What the countdown reads of its event; the functions are asked afresh at
// each use and may be empty.
struct SnakesAndLaddersScreenTimerSource {
    std::uint32_t EventId = 0;
    // Unix seconds of the local clock.
    std::function<std::uint32_t()> FinishDate;
    // Finished, and not by reaching the last cell.
    std::function<bool()> IsTimedOut;
    // Null: no state change hides it.
    Base::Event<>* StateChanged = nullptr;
    // Null: only a state change or ManualHide hides it.
    Core::EventsTimerBehaviour* Timers = nullptr;
    Core::SubControllerLocalization* Texts = nullptr;
};

// Shown from the screen's show until the event's end, a time-out, the
// screen's ManualHide (the user finished) or the screen's hide; a finish by
// completing the board leaves it running. Main thread.
class SnakesAndLaddersScreenTimer final : public Core::EventKitScreenTimer {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenTimer>& d);

    void Initialize(SnakesAndLaddersScreenTimerSource source);
    // Starts listening and counting; an end already past shows nothing.
    void OnShow();

private:
    SnakesAndLaddersScreenTimerSource _source;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
