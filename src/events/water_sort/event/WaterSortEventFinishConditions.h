#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Event.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The two ways an event ends: its finish date passes (a timer of the
// events' timer object) or its level sequence completes. Both report to
// the one callback given to Initialize. Main thread.
class WaterSortEventFinishConditions {
public:
    using Callback = std::function<void(WaterSortFinishReason)>;

    explicit WaterSortEventFinishConditions(Core::EventsTimerBehaviour& timers) : _timers(&timers) {}
    ~WaterSortEventFinishConditions() { StopAll(); }
    WaterSortEventFinishConditions(const WaterSortEventFinishConditions&) = delete;
    WaterSortEventFinishConditions& operator=(const WaterSortEventFinishConditions&) = delete;

    void Initialize(Callback callback) { _callback = std::move(callback); }
    // `finishDate` in unix seconds of the local clock; a date not in the
    // future reports at once.
    void StartCheckTimeout(std::uint32_t finishDate);
    // Reports at once when already complete, then on each `complete`.
    void StartCheckComplete(bool isComplete, Base::Event<>& complete);
    void StopCheckTimeout();
    void StopCheckComplete() { _completeSubscription = {}; }
    void StopAll() {
        StopCheckTimeout();
        StopCheckComplete();
    }
    bool IsCheckingTimeout() const { return _timer != nullptr; }

private:
    void Finish(WaterSortFinishReason reason) const {
        if (_callback) {
            _callback(reason);
        }
    }

    Engine::Handle<Core::EventsTimerBehaviour> _timers;
    std::shared_ptr<Core::EventsTimerBehaviour::TimerData> _timer;
    Base::Subscription _completeSubscription;
    Callback _callback;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
