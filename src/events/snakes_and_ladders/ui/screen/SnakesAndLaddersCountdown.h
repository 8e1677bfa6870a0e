#pragma once

#include "engine/Object.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The countdown to an event's end that the menu's card and the event screen
// both show: the timer text counting down, and the events' timer that calls
// back once the end comes. The owner given to Start keys that timer, so it
// must outlive the countdown's Stop. Main thread.
class SnakesAndLaddersCountdown {
public:
    // The text's keys are the event's timer texts.
    void Initialize(Engine::Handle<Core::CommonUiTimer> text, std::uint32_t eventId,
                    Core::SubControllerLocalization* texts);
    // Counts to `finishDate` (Unix seconds of the local clock); `onElapsed`
    // (may be empty) runs after the text is hidden at the end. An end
    // already past hides the text and answers false. `timers` may be null:
    // then only the text counts.
    bool Start(const void* owner, std::uint32_t finishDate, Core::EventsTimerBehaviour* timers,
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
    Engine::Handle<Core::CommonUiTimer> _text;
    Core::EventsTimerBehaviour* _timers = nullptr;
    std::shared_ptr<Core::EventsTimerBehaviour::TimerData> _timerData;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
