/*
 * Drives two counts towards one end: the visible text through its own timer, and a timer of the
 * events' behaviour that calls back. Start drops the earlier callback timer, turns the Unix time
 * into a date and starts both; the elapsed callback and StopLogical each let go of _timerData, so
 * a set pointer means a callback is still awaited.
 */
#include "events/framework/ui/timer/EventKitCountdown.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"

#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

void EventKitCountdown::Initialize(Engine::Handle<CommonUiTimer> text, std::uint32_t eventType,
                                   std::uint32_t eventId, std::string_view keyPrefix,
                                   SubControllerLocalization* texts) {
    _text = text;
    if (CommonUiTimer* timer = _text.Get()) {
        const std::string prefix(keyPrefix);
        timer->Initialize(eventType, eventId, prefix + "_d", prefix + "_h", prefix + "_m", prefix + "_s",
                          std::make_shared<TimerFormatter>(texts));
    }
}

bool EventKitCountdown::Start(const void* owner, std::uint32_t finishDate, EventsTimerBehaviour* timers,
                              std::function<void()> onElapsed) {
    // Must come before _timers is replaced below: the old data has to be stopped on the behaviour
    // that made it.
    StopLogical();
    const auto finish = Records::DateTimeExt::FromUnixTimestamp(finishDate);
    // The comparison is strict, so an end equal to the present moment still starts both counts.
    if (Corvane::Core::CTime::Now() > finish) {
        StopText(true);
        return false;
    }
    if (CommonUiTimer* timer = _text.Get()) {
        timer->StartTimer(finish, false);
    }
    _timers = timers;
    if (_timers) {
        auto elapsed = [this, onElapsed = std::move(onElapsed)] {
            // Let go first, so a Start or Stop made from onElapsed finds no finished timer to
            // stop.
            _timerData.reset();
            StopText(true);
            if (onElapsed) {
                onElapsed();
            }
        };
        // An end reached meanwhile runs the callback inside and answers null.
        if (auto data = _timers->SetupTimer(finish, {owner, "TimerElapsed", std::move(elapsed)})) {
            // Null is not stored: onElapsed may have called Start again inside SetupTimer, and
            // null would wipe the newer data.
            _timerData = std::move(data);
        }
    }
    return true;
}

void EventKitCountdown::StopLogical() {
    if (_timerData && _timers) {
        _timers->StopTimer(_timerData);
    }
    _timerData.reset();
}

void EventKitCountdown::StopText(bool andHide) {
    if (CommonUiTimer* timer = _text.Get()) {
        timer->StopTimer(andHide);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
