#include "events/framework/common/EventKitEventTimers.h"

namespace Corvane::Tallyrun::Events::Core {

void EventKitEventTimers::Track(EventsTimerBehaviour* timers, std::uint32_t eventId, const void* owner,
                                Corvane::Core::DateTime target, std::string_view operation,
                                std::function<void()> elapsed) {
    if (!timers) {
        return;
    }
    auto timer = timers->SetupTimer(target, {owner, operation, [this, eventId, elapsed = std::move(elapsed)] {
                                                 _tracked.erase(eventId);
                                                 elapsed();
                                             }});
    if (timer) {
        _tracked[eventId] = std::move(timer);
    }
}

void EventKitEventTimers::Untrack(EventsTimerBehaviour* timers, std::uint32_t eventId) {
    const auto found = _tracked.find(eventId);
    if (found == _tracked.end()) {
        return;
    }
    const auto timer = std::move(found->second);
    _tracked.erase(found);
    if (timers) {
        timers->StopTimer(timer);
    }
}

void EventKitEventTimers::UntrackAll(EventsTimerBehaviour* timers) {
    for (auto& [id, timer] : _tracked) {
        if (timers) {
            timers->StopTimer(timer);
        }
    }
    _tracked.clear();
}

} // namespace Corvane::Tallyrun::Events::Core
