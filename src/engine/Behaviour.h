#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Corvane::Engine {

// A component with the engine's life cycle. The engine calls, in order:
// Awake once when the object first becomes active; OnEnable each time the
// component becomes enabled on an active object; Start once before its first
// Update; Update and LateUpdate each frame while enabled and active;
// OnDisable when either goes off; OnDestroy when destroyed after having woken.
class Behaviour : public Component {
public:
    static void DescribeCopy(CopyDescription<Behaviour>& d);

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Starts a routine on this component: its first step runs inside the call.
    // The routine stops with the component, and when its object goes inactive.
    // On an inactive object nothing starts and the handle is empty.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine calls Update and LateUpdate only on behaviours whose class
    // overrides them; an override never calls these empty bases.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The rect of this object's transform changed size (checked once a frame).
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class BehaviourRegistry;
    friend class Gamehost;
    friend class GameObject;
    friend class Component;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableApplied = false; // OnEnable ran and no OnDisable since
    bool _noUpdate = false;      // the class does not override Update
    bool _noLateUpdate = false;  // nor LateUpdate
    int _enabledSlot = -1;
    int _updateSlot = -1;
    int _lateUpdateSlot = -1;
};

} // namespace Corvane::Engine
