#pragma once

#include "events/framework/timers/EventsTimerBehaviour.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

// One kind of time a processor tracks for its events (their finish, say):
// at most one timer an event id. A timer that fires leaves before its
// callback runs, so the callback may track the event again. The timers
// object is handed in at each call; null stops nothing and starts
// nothing. Main thread.
class EventKitEventTimers {
public:
    EventKitEventTimers() = default;
    EventKitEventTimers(const EventKitEventTimers&) = delete;
    EventKitEventTimers& operator=(const EventKitEventTimers&) = delete;

    // `owner` and `operation` name the callback to the timers (see
    // TimerCallback); a target not later than now runs `elapsed` at once.
    void Track(EventsTimerBehaviour* timers, std::uint32_t eventId, const void* owner,
               Corvane::Core::DateTime target, std::string_view operation, std::function<void()> elapsed);
    // The event's timer leaves; it is stopped when `timers` is given.
    void Untrack(EventsTimerBehaviour* timers, std::uint32_t eventId);
    // Every timer leaves; each is stopped when `timers` is given.
    void UntrackAll(EventsTimerBehaviour* timers);

private:
    std::map<std::uint32_t, std::shared_ptr<EventsTimerBehaviour::TimerData>> _tracked;
};

} // namespace Corvane::Tallyrun::Events::Core
