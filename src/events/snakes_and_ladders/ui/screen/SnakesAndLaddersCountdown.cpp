/*
 * Runs two timers side by side towards one finish time: the visible text and a logical timer that
 * reports the end. Start replaces the logical timer of an earlier call, and the two can be stopped
 * separately. Initialize has to come first for the text to show, since it stores the handle the
 * other methods use.
 */
#include "events/snakes_and_ladders/ui/screen/SnakesAndLaddersCountdown.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersCountdown::Initialize(Engine::Handle<Core::CommonUiTimer> text, std::uint32_t eventId,
                                           Core::SubControllerLocalization* texts) {
    _text = text;
    if (Core::CommonUiTimer* timer = _text.Get()) {
        timer->Initialize(Constants::Common::EventTypeId, eventId, "um_snl_timer_d", "um_snl_timer_h",
                          "um_snl_timer_m", "um_snl_timer_s", std::make_shared<Core::TimerFormatter>(texts));
    }
}

bool SnakesAndLaddersCountdown::Start(const void* owner, std::uint32_t finishDate,
                                      Core::EventsTimerBehaviour* timers, std::function<void()> onElapsed) {
    // Has to run before _timers is replaced, since the old data must be stopped on the timers that
    // issued it.
    StopLogical();
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(finishDate);
    // The comparison is strict, so a finish equal to the current time still starts. A past finish
    // answers false without calling onElapsed.
    if (Corvane::Core::CTime::Now() > finish) {
        StopText(true);
        return false;
    }
    if (Core::CommonUiTimer* timer = _text.Get()) {
        timer->StartTimer(finish, false);
    }
    _timers = timers;
    if (_timers) {
        auto elapsed = [this, onElapsed = std::move(onElapsed)] {
            // The data is dropped and the text hidden before onElapsed, so a Start made from
            // inside it keeps its own timer and text.
            _timerData.reset();
            StopText(true);
            if (onElapsed) {
                onElapsed();
            }
        };
        // An end reached meanwhile runs the callback inside and answers null.
        if (auto data = _timers->SetupTimer(finish, {owner, "TimerElapsed", std::move(elapsed)})) {
            // Storing a null answer would erase the data of a countdown that onElapsed had just
            // started.
            _timerData = std::move(data);
        }
    }
    return true;
}

void SnakesAndLaddersCountdown::StopLogical() {
    if (_timerData && _timers) {
        _timers->StopTimer(_timerData);
    }
    _timerData.reset();
}

void SnakesAndLaddersCountdown::StopText(bool andHide) {
    if (Core::CommonUiTimer* timer = _text.Get()) {
        timer->StopTimer(andHide);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
