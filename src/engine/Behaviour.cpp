/*
 * Turns changes of the enabled flag into calls on the current host's behaviour registry, and
 * passes coroutine calls to its routines. The base Update and LateUpdate merely set a flag, which
 * the registry reads after the call.
 */
#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Gamehost.h"

namespace Corvane::Engine {

void Behaviour::DescribeCopy(CopyDescription<Behaviour>& d) {
    d.Field(&Behaviour::_enabled);
}

// Reached only when the class has no override: the registry then stops
// calling it.
void Behaviour::Update() {
    _noUpdate = true;
}
void Behaviour::LateUpdate() {
    _noLateUpdate = true;
}

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) {
        return;
    }
    _enabled = value;
    GameObject* go = gameObject();
    // Here only the flag changes and no callback runs.
    if (!go || !go->activeInHierarchy() || !_awoken || IsDestroyed()) {
        return;
    }
    Gamehost& host = Gamehost::Current();
    // Register and Unregister set _enableApplied before their callback, so a behaviour that
    // disables itself inside OnEnable is unregistered at once.
    if (value && !_enableApplied) {
        host.behaviours().Register(this);
    } else if (!value && _enableApplied) {
        host.behaviours().Unregister(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Gamehost::Current().routines().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    Gamehost::Current().routines().Stop(routine);
}

void Behaviour::StopAllCoroutines() {
    Gamehost::Current().routines().StopAllOf(this);
}

} // namespace Corvane::Engine
