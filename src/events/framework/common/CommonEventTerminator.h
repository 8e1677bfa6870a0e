#pragma once

#include "core/runtime/DateTime.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

// Ends an event for good a grace period after its finish: the modules make
// one per event (48 hours of grace) and launch it again at every start
// from the saved finish, since nothing of it is saved. Main thread; the
// timer fires on the events' timer object.
class CommonEventTerminator {
public:
    // `timers` runs the wait; once it is gone the timer never fires.
    CommonEventTerminator(std::uint32_t terminateAfterSeconds, EventsTimerBehaviour& timers)
        : _terminateAfter(terminateAfterSeconds), _timers(&timers) {}
    ~CommonEventTerminator() { Stop(); }
    CommonEventTerminator(const CommonEventTerminator&) = delete;
    CommonEventTerminator& operator=(const CommonEventTerminator&) = delete;

    // Called once the timer finds the grace period over.
    void Initialize(std::function<void()> onTerminated) { _onTerminated = std::move(onTerminated); }

    // `finishDate` in the modules' unix seconds, a wall-clock reading. 0 only
    // stops. True when the grace period is already over: the terminator is
    // then terminated, nothing is called and the caller retires the event.
    bool Launch(std::uint32_t finishDate);
    // True (and terminated) once now is past the termination moment, which
    // is the earliest date before any Launch; the timer is left alone.
    bool ForceCheck();
    // Forgets the finish and stops the pending timer.
    void Stop();

    bool IsTerminated() const { return _isTerminated; }

private:
    void OnElapsed();

    std::uint32_t _terminateAfter;
    Engine::Handle<EventsTimerBehaviour> _timers;
    bool _isTerminated = false;
    Corvane::Core::DateTime _finishDateTime;
    std::uint32_t _unix = 0;
    std::shared_ptr<EventsTimerBehaviour::TimerData> _timerData;
    std::function<void()> _onTerminated;
};

} // namespace Corvane::Tallyrun::Events::Core
