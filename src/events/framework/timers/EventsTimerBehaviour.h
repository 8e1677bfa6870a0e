#pragma once

#include "core/api/IVaneAppController.h"
#include "core/runtime/DateTime.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// Runs callbacks at times of the shared clock (event starts, ends, retries)
// on one hidden object that survives scene loads. A wait counts real engine
// time, which drifts from the clock while the app is paused or the clock is
// fixed, so a timer runs only once the clock has reached its target, and
// every timer is checked again at each focus change, at the session states
// started and merged and when the clock is moved. Timers are not saved. Main
// thread only.
class EventsTimerBehaviour final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventsTimerBehaviour>& d) {
        d.Base<Engine::Behaviour>();
    }

    // A callback and its identity: two callbacks with the same non-null
    // owner and the same operation name are the same callback.
    struct TimerCallback {
        const void* Owner = nullptr;
        std::string_view Operation;
        std::function<void()> Invoke;
        bool SameAs(const TimerCallback& other) const {
            return Owner != nullptr && Owner == other.Owner && Operation == other.Operation;
        }
    };
    struct TimerData {
        Engine::Coroutine TimerRoutine;
        // On the shared clock's local time.
        Corvane::Core::DateTime TargetTime;
        TimerCallback Callback;
    };

    // The one timer object, made on first use (on the current engine host).
    static EventsTimerBehaviour& Instance();

    // The registered timer with the same target and callback when there is
    // one; otherwise runs the callback at once and answers null when the
    // target is not later than now, or registers a new timer.
    std::shared_ptr<TimerData> SetupTimer(Corvane::Core::DateTime targetTime, TimerCallback callback);
    // Nothing for null; a stopped timer never runs, even inside a pass.
    void StopTimer(const std::shared_ptr<TimerData>& data);
    void OnSessionStateChanged(Platform::VaneSessionState state);
    // Runs every timer whose target the clock has reached, as a focus change does.
    void CheckAll() { UpdateAllTimers(); }

    std::size_t TimerCount() const { return _timers.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    void StartWait(const std::shared_ptr<TimerData>& timer);
    Engine::Routine Wait(std::weak_ptr<TimerData> timer, float seconds);
    void Remove(const std::shared_ptr<TimerData>& timer);
    void UpdateAllTimers();

    std::vector<std::shared_ptr<TimerData>> _timers;
    bool _isUpdating = false;
    // A deque: a pass takes from the front, so it stays linear in the timers.
    std::deque<std::shared_ptr<TimerData>> _updateTimers;
};

} // namespace Corvane::Tallyrun::Events::Core
