#pragma once

#include "engine/Behaviour.h"
#include "ui/runtime/IUpdateProvider.h"

#include <deque>
#include <vector>

namespace Corvane::Tallyrun::Utils {

// The game scene's IUpdateProvider: a component on the scene context's object.
// Its routines and delayed calls end with the scene, without calling their
// method. Main thread only.
class UpdateProvider : public Engine::Behaviour, public IUpdateProvider {
public:
    enum class WaitType { Ingame = 0, Realtime = 1 };

    void SubscribeUpdate(UpdateMethod method) override;
    void UnsubscribeUpdate(UpdateMethod method) override;
    Engine::Coroutine Invoke(float seconds, std::function<void()> method) override;
    Engine::Coroutine InvokeRealtime(float seconds, std::function<void()> method) override;
    Engine::Coroutine StartRoutine(Engine::Routine routine) override;
    void StopRoutine(const Engine::Coroutine& routine) override;

    // The frame step, which the engine runs every frame while the object is
    // active (public so that it can be stepped alone). Subscribers are called
    // in order; (un)subscriptions made meanwhile wait for the end of the
    // walk, subscriptions applied before removals. A subscriber that throws
    // ends the walk; the queued changes are still applied and the error goes
    // on to the engine, which reports it.
    void Update() override;

    std::size_t SubscriberCount() const { return _updateSubscribers.size(); }

private:
    void ApplyQueued();
    void RemoveFirst(const UpdateMethod& method);

    std::vector<UpdateMethod> _updateSubscribers;
    std::deque<UpdateMethod> _subscribeQueue;
    std::deque<UpdateMethod> _unsubscribeQueue;
    bool _isCallingUpdate = false;
};

} // namespace Corvane::Tallyrun::Utils
