/*
 * Runs the wait behind each start condition: Start calls the kind's OnStart, which reaches at once
 * if the requirement already holds and otherwise sets a timer or subscribes to a change. Both
 * paths end in the base OnReached, which drops the wait and tells the listeners. Since Start
 * itself may reach, a listener must be attached to Reached before Start or check IsReached after
 * it.
 */
#include "events/framework/common/EventStartConditions.h"

#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

namespace {

using Corvane::Core::DateTime;
using Corvane::Core::DateTimeKind;
using Corvane::Core::TimeSpan;

// The configured seconds as a calendar reading, no zone attached.
DateTime WallClock(std::uint32_t unixSeconds) {
    return DateTime::SpecifyKind(
        Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp(unixSeconds),
        DateTimeKind::Unspecified);
}

} // namespace

void EventStartConditionBase::Start() {
    if (_isStarted) {
        return;
    }
    _isStarted = true;
    OnStart();
}

void EventStartConditionBase::Abort() {
    if (_isStarted && !_isReached) {
        OnAbort();
    }
}

// The flag and the clean-up come before the event, so a listener sees IsReached true with the wait
// already dropped, and an Abort from it does nothing.
void EventStartConditionBase::OnReached() {
    _isReached = true;
    OnReachedCustomLogic();
    _reached.Invoke();
}

void EventStartConditionDate::OnStart() {
    _requiredDateTime = RequiredDateTime();
    if (Corvane::Core::CTime::Now().Ticks() >= _requiredDateTime.Ticks()) {
        OnReached();
        return;
    }
    if (EventsTimerBehaviour* timers = _timers.Get()) {
        // The callback holds a bare `this`, which is why abort, reach and the destructor all go
        // through StopTimer.
        _timerData = timers->SetupTimer(_requiredDateTime, EventsTimerBehaviour::TimerCallback{
                                                               this, "OnReached", [this] { OnReached(); }});
    }
}

std::optional<DateTime> EventStartConditionDate::TryGetStartDate() const {
    if (!ReportsStartDate || !IsStarted()) {
        return std::nullopt;
    }
    return _requiredDateTime;
}

void EventStartConditionDate::StopTimer() {
    if (_timerData) {
        if (EventsTimerBehaviour* timers = _timers.Get()) {
            timers->StopTimer(_timerData);
        }
        _timerData.reset();
    }
}

DateTime EventStartConditionDateLocal::RequiredDateTime() const {
    return WallClock(_dateTimeUnix);
}

DateTime EventStartConditionDateUtc::RequiredDateTime() const {
    // The reading is marked as UTC so that ToLocalTime applies the offset, then unmarked again:
    // 12:00 configured gives 14:00 in a zone two hours ahead.
    const DateTime utc = DateTime::SpecifyKind(WallClock(_dateTimeUnix), DateTimeKind::Utc);
    return DateTime::SpecifyKind(utc.ToLocalTime(), DateTimeKind::Unspecified);
}

DateTime EventStartConditionDays::RequiredDateTime() const {
    const std::int64_t start = _appController->InstallDate().Date().Ticks() + 7 * TimeSpan::TicksPerHour;
    const std::int64_t left = DateTime::MaxTicks - start;
    const std::int64_t days = std::int64_t{_days};
    // Dividing the room left, instead of multiplying first, keeps a huge day count from
    // overflowing 64 bits. An install on 10 March at 15:20 with 2 days gives 12 March 07:00.
    if (days > left / TimeSpan::TicksPerDay) {
        return DateTime::MaxValue();
    }
    return DateTime::FromTicks(start + days * TimeSpan::TicksPerDay);
}

void EventStartConditionLevels::OnStart() {
    if (_adapter->CompletedLevelsCount() >= _requiredCount) {
        OnReached();
        return;
    }
    // Later counts arrive as the event's argument; one below the requirement leaves the
    // subscription in place.
    _countChanged = _adapter->CompletedLevelsCountChanged().Subscribe([this](std::uint32_t count) {
        if (count >= _requiredCount) {
            _countChanged = {};
            OnReached();
        }
    });
}

void EventStartConditionSessions::OnStart() {
    if (IsMet()) {
        OnReached();
        return;
    }
    _sessionState = _appController->SessionStateChanged().Subscribe([this](Platform::VaneSessionState state) {
        // Other states are ignored even if the number already suffices.
        if (state == Platform::VaneSessionState::started && IsMet()) {
            _sessionState = {};
            OnReached();
        }
    });
}

void EventStartConditionTutorial::OnStart() {
    if (_adapterTutorial->IsTutorialCompleted()) {
        OnReached();
        return;
    }
    _tutorialCompleted = _adapterTutorial->TutorialCompleted().Subscribe([this] { OnReached(); });
}

} // namespace Corvane::Tallyrun::Events::Core
