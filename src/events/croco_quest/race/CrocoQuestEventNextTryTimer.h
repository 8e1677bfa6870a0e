#pragma once

#include "base/Event.h"
#include "engine/Object.h"
#include "events/croco_quest/module/CrocoQuestDataProviders.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The wait after a lost level, kept in the progress record so that it
// survives restarts; it follows the device clock. Started is raised when
// the wait begins and Finished when it ends (at once for a delay of 0).
// The data provider outlives it; the timers may go first (at the game's
// exit), and are then left alone. Main thread.
class CrocoQuestEventNextTryTimer {
public:
    CrocoQuestEventNextTryTimer(CrocoQuestEventDataProvider& data, Core::EventsTimerBehaviour& timers,
                                std::function<void()> resetBannerAnalytics)
        : _data(&data), _timers(&timers), _resetBannerAnalytics(std::move(resetBannerAnalytics)) {}
    ~CrocoQuestEventNextTryTimer() { ClearLogicalTimer(); }
    CrocoQuestEventNextTryTimer(const CrocoQuestEventNextTryTimer&) = delete;
    CrocoQuestEventNextTryTimer& operator=(const CrocoQuestEventNextTryTimer&) = delete;

    void Initialize() { UpdateTimerState(); }
    // After a lost level.
    void Start();
    // Re-arms a saved wait; one already over ends now.
    void UpdateTimerState();
    bool IsInNextTryTimeout() const;
    // Unix seconds; 0 when not waiting.
    std::uint32_t NextTryTimeoutFinishDate() const;

    Base::Event<>& Started() { return _started; }
    Base::Event<>& Finished() { return _finished; }

private:
    CrocoQuestEventGameplayData& Gameplay() { return *_data->Data.GameplayData; }
    void OnTimerFinished();
    void ClearLogicalTimer();
    void ResetBannerAnalytics() const {
        if (_resetBannerAnalytics) {
            _resetBannerAnalytics();
        }
    }

    CrocoQuestEventDataProvider* _data;
    Engine::Handle<Core::EventsTimerBehaviour> _timers;
    std::function<void()> _resetBannerAnalytics;
    std::shared_ptr<Core::EventsTimerBehaviour::TimerData> _timerData;
    Base::Event<> _started;
    Base::Event<> _finished;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
