/*
 * Runs the retry wait from two fields of the gameplay record, a flag and a finish date; the
 * framework timer only calls back when that date comes. A new wait and a restored one both go
 * through UpdateTimerState, which either arms the timer or ends the wait at once. A delay of 0 is
 * handled wholly inside Start.
 */
#include "events/croco_quest/race/CrocoQuestEventNextTryTimer.h"

#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

} // namespace

bool CrocoQuestEventNextTryTimer::IsInNextTryTimeout() const {
    return _data->Data.GameplayData->IsInNextTryTimeout;
}

std::uint32_t CrocoQuestEventNextTryTimer::NextTryTimeoutFinishDate() const {
    return _data->Data.GameplayData->NextTryTimeoutFinishDate;
}

void CrocoQuestEventNextTryTimer::Start() {
    CrocoQuestEventGameplayData& gameplay = Gameplay();
    // The sum is made in 64 bits and then capped, so a huge delay cannot wrap into a past date:
    // 4294967000 + 1000 is stored as 4294967295.
    const std::uint64_t finish = std::uint64_t{NowUnix()} + gameplay.NextTryDelay;
    gameplay.IsInNextTryTimeout = true;
    gameplay.NextTryTimeoutFinishDate =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(finish, 0xFFFFFFFFU));
    _data->Save();
    if (gameplay.NextTryDelay != 0) {
        UpdateTimerState();
        _started.Invoke();
        ResetBannerAnalytics();
        return;
    }
    // With no delay, Started listeners still see the wait as running; the record is cleared and
    // saved before Finished.
    _started.Invoke();
    gameplay.IsInNextTryTimeout = false;
    gameplay.NextTryTimeoutFinishDate = 0;
    _data->Save();
    _finished.Invoke();
}

void CrocoQuestEventNextTryTimer::UpdateTimerState() {
    if (!IsInNextTryTimeout()) {
        return;
    }
    const std::uint32_t finish = NextTryTimeoutFinishDate();
    if (NowUnix() >= finish) {
        OnTimerFinished();
        return;
    }
    // Any earlier timer is stopped first, so repeated calls never leave two callbacks pending.
    ClearLogicalTimer();
    Core::EventsTimerBehaviour* timers = _timers.Get();
    if (!timers) {
        return;
    }
    // A date reached inside SetupTimer runs the callback there and answers null.
    _timerData = timers->SetupTimer(Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp(finish),
                                    Core::EventsTimerBehaviour::TimerCallback{this, "OnNextTryTimerFinished",
                                                                              [this] { OnTimerFinished(); }});
}

void CrocoQuestEventNextTryTimer::OnTimerFinished() {
    CrocoQuestEventGameplayData& gameplay = Gameplay();
    gameplay.IsInNextTryTimeout = false;
    gameplay.NextTryTimeoutFinishDate = 0;
    // The cleared wait is saved before Finished, whose listeners may change and save the same
    // record.
    _data->Save();
    ClearLogicalTimer();
    _finished.Invoke();
    ResetBannerAnalytics();
}

void CrocoQuestEventNextTryTimer::ClearLogicalTimer() {
    if (_timerData) {
        if (Core::EventsTimerBehaviour* timers = _timers.Get()) {
            timers->StopTimer(_timerData);
        }
        _timerData.reset();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
