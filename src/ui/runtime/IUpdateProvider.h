#pragma once

#include "engine/Routine.h"
#include "ui/runtime/UpdateMethod.h"

#include <functional>

namespace Corvane::Tallyrun::Utils {

// The game scene's per-frame hub for code that is not itself a scene object.
class IUpdateProvider {
public:
    virtual ~IUpdateProvider() = default;

    // Calls `method` once every frame from the next frame step on (or the
    // current one, when called between frame steps). The same method may be
    // subscribed more than once and is then called as often.
    virtual void SubscribeUpdate(UpdateMethod method) = 0;
    // Removes the first subscription equal to `method`; one removed during a
    // frame step is not called again in it. Unknown methods are ignored.
    virtual void UnsubscribeUpdate(UpdateMethod method) = 0;
    // Calls `method` once after `seconds` of game time (which stands still
    // at time scale 0), never inside this call.
    virtual Engine::Coroutine Invoke(float seconds, std::function<void()> method) = 0;
    // The same after `seconds` of real time.
    virtual Engine::Coroutine InvokeRealtime(float seconds, std::function<void()> method) = 0;
    virtual Engine::Coroutine StartRoutine(Engine::Routine routine) = 0;
    // An empty handle is ignored.
    virtual void StopRoutine(const Engine::Coroutine& routine) = 0;
};

} // namespace Corvane::Tallyrun::Utils
