#include "engine/Behaviour.h"

#include "engine/GameObject.h"
#include "engine/Gamehost.h"

namespace Corvane::Engine {

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) {
        return;
    }
    _enabled = value;
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || !_awoken || IsDestroyed()) {
        return;
    }
    Gamehost& host = Gamehost::Current();
    if (value && !_enableApplied) {
        host.RegisterActive(this);
    } else if (!value && _enableApplied) {
        host.UnregisterActive(this);
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Gamehost::Current().StartRoutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(const Coroutine& routine) { Gamehost::Current().StopRoutine(routine); }

void Behaviour::StopAllCoroutines() { Gamehost::Current().StopRoutinesOf(this); }

} // namespace Corvane::Engine
