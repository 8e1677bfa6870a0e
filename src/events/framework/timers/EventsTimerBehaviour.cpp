/*
 * Keeps a list of pending timers and gives each a coroutine that sleeps for the estimated time
 * left, then asks the shared clock whether the target is really reached. UpdateAllTimers cuts
 * across those waits: it stops each one, then runs the callback if due or starts a fresh wait. The
 * list owns the timers while their coroutines hold weak pointers, so an entry must stay listed for
 * its timer to be checked in a pass.
 */
#include "events/framework/timers/EventsTimerBehaviour.h"

#include "core/runtime/CTime.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Core {

namespace {

// The current runtime's instance.
struct TimerInstance {
    Engine::Handle<EventsTimerBehaviour> Value;
};

TimerInstance& Slot() {
    return Corvane::Core::Runtime::Current().GetOrCreate<TimerInstance>();
}

} // namespace

EventsTimerBehaviour& EventsTimerBehaviour::Instance() {
    TimerInstance& slot = Slot();
    if (EventsTimerBehaviour* existing = slot.Value.Get()) {
        return *existing;
    }
    auto* object = Engine::GameObject::Create("EventsTimerBehaviour");
    Engine::Object::DontDestroyOnLoad(object);
    auto* timer = object->AddComponent<EventsTimerBehaviour>();
    // Awake writes the same handle, so this assignment is right whether or not Awake has already
    // run.
    slot.Value = timer;
    return *timer;
}

void EventsTimerBehaviour::Awake() {
    TimerInstance& slot = Slot();
    // The first instance keeps the slot and a later one destroys itself. Finding itself there is
    // fine.
    if (slot.Value.Get() != nullptr && slot.Value.Get() != this) {
        Engine::Object::Destroy(this);
        return;
    }
    slot.Value = this;
}

void EventsTimerBehaviour::OnDestroy() {
    TimerInstance& slot = Slot();
    // A duplicate destroyed by Awake also ends here, and must not empty the slot of the instance
    // that stays.
    if (slot.Value.Get() == this) {
        slot.Value = Engine::Handle<EventsTimerBehaviour>();
    }
}

std::shared_ptr<EventsTimerBehaviour::TimerData>
EventsTimerBehaviour::SetupTimer(Corvane::Core::DateTime targetTime, TimerCallback callback) {
    for (const auto& timer : _timers) {
        // SameAs is false for a null owner, so callbacks without an owner are never merged: each
        // call is treated as a new timer.
        if (timer->TargetTime == targetTime && timer->Callback.SameAs(callback)) {
            return timer;
        }
    }
    // A target equal to now counts as due. The callback then runs inside this call, before the
    // caller gets its answer.
    if (targetTime <= Corvane::Core::CTime::Now()) {
        if (callback.Invoke) {
            callback.Invoke();
        }
        return nullptr;
    }
    auto timer = std::make_shared<TimerData>();
    timer->TargetTime = targetTime;
    timer->Callback = std::move(callback);
    StartWait(timer);
    _timers.push_back(timer);
    return timer;
}

void EventsTimerBehaviour::StopTimer(const std::shared_ptr<TimerData>& data) {
    if (!data) {
        return;
    }
    Remove(data);
    // A pass works through its own queue, so the timer has to leave that too, or the pass would
    // still run it or start its wait again.
    if (_isUpdating) {
        std::erase(_updateTimers, data);
    }
    if (data->TimerRoutine) {
        StopCoroutine(data->TimerRoutine);
        data->TimerRoutine = {};
    }
}

void EventsTimerBehaviour::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state == Platform::VaneSessionState::started || state == Platform::VaneSessionState::merged) {
        UpdateAllTimers();
    }
}

void EventsTimerBehaviour::OnApplicationFocus(bool) {
    UpdateAllTimers();
}

void EventsTimerBehaviour::StartWait(const std::shared_ptr<TimerData>& timer) {
    // A target 90 s ahead waits 90 s; one that slipped 5 s into the past gives -5, raised to 0.
    const double seconds = (timer->TargetTime - Corvane::Core::CTime::Now()).TotalSeconds();
    timer->TimerRoutine = StartCoroutine(Wait(timer, static_cast<float>(std::max(seconds, 0.0))));
}

Engine::Routine EventsTimerBehaviour::Wait(std::weak_ptr<TimerData> weak, float seconds) {
    // The wait only estimates when the shared clock gets there: a clock that
    // stands still (a scripted run) or lags must not see a timer run early.
    std::shared_ptr<TimerData> timer;
    for (;;) {
        co_yield Engine::WaitForSecondsRealtime{seconds};
        timer = weak.lock();
        if (!timer) {
            co_return;
        }
        // After a 60 s wait during which the clock moved only 45 s, 15 s are left and the loop
        // waits those.
        const double left = (timer->TargetTime - Corvane::Core::CTime::Now()).TotalSeconds();
        if (left <= 0) {
            break;
        }
        seconds = static_cast<float>(left);
        // Dropped before the next wait, or the sleeping coroutine itself would keep a forgotten
        // timer alive.
        timer.reset();
    }
    // Cleared before the callback, so a StopTimer from inside it does not try to stop the
    // coroutine it is running in.
    timer->TimerRoutine = {};
    if (timer->Callback.Invoke) {
        // A copy: the callback may stop or replace this very timer.
        const std::function<void()> callback = timer->Callback.Invoke;
        callback();
    }
    Remove(timer);
}

void EventsTimerBehaviour::Remove(const std::shared_ptr<TimerData>& timer) {
    std::erase(_timers, timer);
}

void EventsTimerBehaviour::UpdateAllTimers() {
    const Corvane::Core::DateTime now = Corvane::Core::CTime::Now();
    _isUpdating = true;
    // A copy, because callbacks may add to or erase from _timers while the pass runs.
    _updateTimers.assign(_timers.begin(), _timers.end());
    while (!_updateTimers.empty()) {
        const std::shared_ptr<TimerData> timer = _updateTimers.front();
        _updateTimers.pop_front();
        if (!timer) {
            continue;
        }
        if (timer->TimerRoutine) {
            StopCoroutine(timer->TimerRoutine);
            timer->TimerRoutine = {};
        }
        if (now >= timer->TargetTime) {
            Remove(timer);
            if (timer->Callback.Invoke) {
                const std::function<void()> callback = timer->Callback.Invoke;
                callback();
            }
        } else {
            StartWait(timer);
        }
    }
    _isUpdating = false;
}

} // namespace Corvane::Tallyrun::Events::Core
