#pragma once

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/web/WebRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Extensions {

// Delayed actions as routines on a host component, downloads, box tests in
// the XY plane and object helpers. Each delayed action keeps its action and
// arguments as they were when it was made; the handle stops it early.
class GamehostEngineComponentExt {
public:
    // |delay| < 0.001: next frame; delay <= -0.001: at once, inside this
    // call; otherwise after `delay` seconds of real or scaled time.
    static Engine::Coroutine InvokeAction(Engine::Behaviour* behaviour, std::function<void()> action,
                                          float delay, bool isRealTime = false);
    // As above, but a near-zero delay waits for the end of the current frame.
    template <typename T>
    static Engine::Coroutine InvokeAction(Engine::Behaviour* behaviour, std::function<void(T)> action,
                                          float delay, T arg, bool isRealtime = false) {
        return Delayed(behaviour, Bind(std::move(action), std::move(arg)), delay, isRealtime);
    }
    template <typename T1, typename T2>
    static Engine::Coroutine InvokeAction(Engine::Behaviour* behaviour, std::function<void(T1, T2)> action,
                                          T1 a1, T2 a2, float delay) {
        return Delayed(behaviour, Bind(std::move(action), std::move(a1), std::move(a2)), delay, false);
    }
    template <typename T1, typename T2, typename T3>
    static Engine::Coroutine InvokeAction(Engine::Behaviour* behaviour,
                                          std::function<void(T1, T2, T3)> action, T1 a1, T2 a2, T3 a3,
                                          float delay) {
        return Delayed(behaviour, Bind(std::move(action), std::move(a1), std::move(a2), std::move(a3)), delay,
                       false);
    }
    // Runs the action after `frames` ends of frame: 0 or less at once, 1 at
    // the end of the current frame, 2 at the end of the next.
    static Engine::Coroutine DelayFrames(Engine::Behaviour* behaviour, std::function<void()> action,
                                         int frames);
    template <typename T>
    static Engine::Coroutine DelayFrames(Engine::Behaviour* behaviour, std::function<void(T)> action, T arg,
                                         int frames) {
        return DelayFrames(behaviour, Bind(std::move(action), std::move(arg)), frames);
    }

    // GET with a keep-alive header and a time-out in seconds. Each frame
    // until it ends, `onProgress` gets 0 to 1; then either `onError` gets the
    // error text or `onComplete` the finished request, and the request is
    // released one frame later. Missing callbacks are skipped.
    static void Download(Engine::Behaviour* behaviour, const std::string& url, int timeOut,
                         std::function<void(float)> onProgress,
                         std::function<void(const std::string&)> onError,
                         std::function<void(Engine::WebRequest&)> onComplete);

    // Edges count as inside; z is ignored.
    static bool ContainsXY(const Engine::Bounds& bounds1, Engine::Vector3 point);
    static bool IntersectsXY(const Engine::Bounds& bounds1, const Engine::Bounds& bounds2);
    static bool IntersectsXY(const Engine::Bounds& bounds1, const Engine::Bounds& bounds2,
                             Engine::Vector3 addPosition);
    // The signed move along a unit direction (right, left, up, down) that
    // leaves a gap of 0.0085 between the boxes, or zero.
    static Engine::Vector3 AllowableDistanceXY(const Engine::Bounds& bounds1, const Engine::Bounds& bounds2,
                                               Engine::Vector3 addPosition, Engine::Vector2 direction);

    // Destroys the component's whole object when the component is present
    // and alive; otherwise nothing.
    static void DestroyWithObject(Engine::Component* component);
    static void Destroy(Engine::Component* component);
    // A copy of `obj`'s object under the same parent, local placement kept.
    template <typename T> static T* GetInstanceSameParent(T* obj, bool activate) {
        Engine::GameObject* copy = Engine::Object::Instantiate(obj->gameObject(), obj->transform()->parent());
        if (activate) {
            copy->SetActive(true);
        }
        return copy->template GetComponent<T>();
    }

private:
    static Engine::Coroutine Delayed(Engine::Behaviour* behaviour, std::function<void()> action, float delay,
                                     bool realtime);
    template <typename F, typename... A> static std::function<void()> Bind(F action, A... args) {
        if (!action) {
            return {};
        }
        return [action = std::move(action), ... args = std::move(args)] { action(args...); };
    }
};

} // namespace Corvane::Extensions
