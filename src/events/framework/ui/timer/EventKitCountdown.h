#pragma once

#include "engine/Object.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {

class CommonUiTimer;
class SubControllerLocalization;

// The countdown to an event's end that a module's card or screen shows: the
// timer text counting down, and the events' timer that calls back once the
// end comes. The owner given to Start keys that timer, so it must outlive
// the countdown's Stop. Main thread.
class EventKitCountdown {
public:
    // The text's units read the event's keys "<keyPrefix>_d", "_h", "_m",
    // "_s" from `texts`.
    void Initialize(Engine::Handle<CommonUiTimer> text, std::uint32_t eventType, std::uint32_t eventId,
                    std::string_view keyPrefix, SubControllerLocalization* texts);
    // The text alone, for an owner without an event to count to: Stop
    // still stops and hides it.
    void Bind(Engine::Handle<CommonUiTimer> text) { _text = text; }
    // Counts to `finishDate` (Unix seconds of the local clock); `onElapsed`
    // (may be empty) runs after the text is hidden at the end. An end
    // already past hides the text and answers false. `timers` may be null:
    // then only the text counts.
    bool Start(const void* owner, std::uint32_t finishDate, EventsTimerBehaviour* timers,
               std::function<void()> onElapsed);
    // The end no longer calls back.
    void StopLogical();
    // The text stops where it is, or hides.
    void StopText(bool andHide);
    void Stop(bool andHide) {
        StopLogical();
        StopText(andHide);
    }

private:
    Engine::Handle<CommonUiTimer> _text;
    EventsTimerBehaviour* _timers = nullptr;
    std::shared_ptr<EventsTimerBehaviour::TimerData> _timerData;
};

} // namespace Corvane::Tallyrun::Events::Core
