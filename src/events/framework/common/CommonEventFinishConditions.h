#pragma once

#include "base/Event.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

// The two ways an event ends: its finish date passes (a timer of the
// events' timer object) or its progress completes. Both report to the one
// callback given to Initialize, as the module's own finish reason, which
// names the values Timeout and Complete. Main thread.
template <class Reason> class CommonEventFinishConditions {
public:
    using Callback = std::function<void(Reason)>;

    explicit CommonEventFinishConditions(EventsTimerBehaviour& timers) : _timers(&timers) {}
    ~CommonEventFinishConditions() { StopAll(); }
    CommonEventFinishConditions(const CommonEventFinishConditions&) = delete;
    CommonEventFinishConditions& operator=(const CommonEventFinishConditions&) = delete;

    void Initialize(Callback callback) { _callback = std::move(callback); }
    // `finishDate` in unix seconds of the local clock; a date not in the
    // future reports at once.
    void StartCheckTimeout(std::uint32_t finishDate) {
        StopCheckTimeout();
        EventsTimerBehaviour* timers = _timers.Get();
        if (!timers) {
            return;
        }
        // A date already reached runs the callback inside SetupTimer and answers null.
        _timer =
            timers->SetupTimer(Extensions::DateTimeUnix::CoreDateTimeUnixExt::FromUnixTimestamp(finishDate),
                               EventsTimerBehaviour::TimerCallback{this, "OnTimeout", [this] {
                                                                       _timer.reset();
                                                                       Finish(Reason::Timeout);
                                                                   }});
    }
    // Reports at once when already complete, then on each `complete`.
    void StartCheckComplete(bool isComplete, Base::Event<>& complete) {
        StopCheckComplete();
        if (isComplete) {
            Finish(Reason::Complete);
        }
        _completeSubscription = complete.Subscribe([this] { Finish(Reason::Complete); });
    }
    void StopCheckTimeout() {
        if (_timer) {
            if (EventsTimerBehaviour* timers = _timers.Get()) {
                timers->StopTimer(_timer);
            }
            _timer.reset();
        }
    }
    void StopCheckComplete() { _completeSubscription = {}; }
    void StopAll() {
        StopCheckTimeout();
        StopCheckComplete();
    }
    bool IsCheckingTimeout() const { return _timer != nullptr; }

private:
    void Finish(Reason reason) const {
        if (_callback) {
            _callback(reason);
        }
    }

    Engine::Handle<EventsTimerBehaviour> _timers;
    std::shared_ptr<EventsTimerBehaviour::TimerData> _timer;
    Base::Subscription _completeSubscription;
    Callback _callback;
};

} // namespace Corvane::Tallyrun::Events::Core
