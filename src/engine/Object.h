#pragma once

#include "base/Event.h"

#include <memory>
#include <string>

namespace Corvane::Engine {

class GameObject;
class Transform;

// Base of every engine object (scene objects and their components). Objects
// are owned by the engine: scene objects by their scene or parent, components
// by their scene object. Callers hold plain pointers for the current frame,
// or a Handle when they need to know later whether the object still exists.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return _name; }
    virtual void SetName(std::string value) { _name = std::move(value); }
    int GetInstanceID() const { return _instanceId; }
    // True once the engine has carried out a destroy request.
    bool IsDestroyed() const { return _destroyed; }
    // Raised once, just before the object goes away; whatever is linked to the
    // object (tweens, delayed work) subscribes here to end with it.
    Base::Event<>& destroying() { return _destroying; }

    // Asks the engine to destroy the object at the end of the current frame
    // (at once when no frame is running). Safe from the object's own callbacks.
    // A missing or already destroyed object is ignored.
    static void Destroy(Object* obj);
    // Destroys at once. Not for use on an object whose callback is running.
    static void DestroyImmediate(Object* obj);
    // Keeps a root scene object (or the object of a component) across scene loads.
    static void DontDestroyOnLoad(Object* obj);
    // A copy of the scene object and its subtree under `parent` (a root of the
    // active scene when null), its placement kept relative to the parent.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

protected:
    Object();
    Object(const Object&) = delete;
    void MarkDestroyed();
    // Set when the destruction begins, so that a destroy asked for by the
    // object's own OnDisable or OnDestroy does not run it a second time.
    void MarkDestroyStarted() { _destroyStarted = true; }
    bool DestroyStarted() const { return _destroyStarted; }
    // Carries out the destruction; called by the engine only.
    virtual void DestroyNow() = 0;
    friend class Gamehost;
    friend class GameObject;

    std::string _name;

private:
    // From the current host; objects made without one count down from -1.
    static int NextId();
    int _instanceId;
    bool _destroyed = false;
    bool _destroyRequested = false;
    bool _destroyStarted = false;
    Base::Event<> _destroying;
};

// A weak reference to an engine object: Get() answers null once the object is
// destroyed.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(T* obj) // NOLINT: handles are made from plain pointers everywhere
        : _object(obj),
          _weak(obj ? std::weak_ptr<const Object>(obj->weak_from_this()) : std::weak_ptr<const Object>()) {}

    T* Get() const {
        if (!_object) {
            return nullptr;
        }
        auto alive = _weak.lock();
        return alive && !alive->IsDestroyed() ? _object : nullptr;
    }
    T* operator->() const { return Get(); }
    // Whether the handle was made from an object at all (destroyed or not).
    bool IsSet() const { return _object != nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return _object == o._object; }

private:
    T* _object = nullptr;
    std::weak_ptr<const Object> _weak;
};

} // namespace Corvane::Engine
