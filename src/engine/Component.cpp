#include "engine/Component.h"

#include "base/Exceptions.h"
#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/LayoutQueries.h"
#include "engine/RectTransform.h"

#include <typeinfo>

namespace Corvane::Engine {

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}
RectTransform* Component::rectTransform() const {
    return _gameObject ? _gameObject->rectTransform() : nullptr;
}

const std::string& Component::name() const {
    return _gameObject ? _gameObject->name() : _name;
}
void Component::SetName(std::string value) {
    if (_gameObject) {
        _gameObject->SetName(std::move(value));
    } else {
        _name = std::move(value);
    }
}

void Component::DestroyNow() {
    if (IsDestroyed() || DestroyStarted() || !_gameObject) {
        return;
    }
    if (dynamic_cast<Transform*>(this)) {
        return; // a transform goes with its object only
    }
    MarkDestroyStarted();
    Gamehost& host = Gamehost::Current();
    auto self = shared_from_this();
    if (auto* b = dynamic_cast<Behaviour*>(this)) {
        host.routines().StopAllOf(b);
        if (b->_enableApplied) {
            host.behaviours().Unregister(b);
        }
        if (b->_awoken) {
            host.Guard("OnDestroy", [b] { b->OnDestroy(); });
        }
    }
    MarkDestroyed();
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnComponentChanged(this);
    }
    auto& list = _gameObject->_components;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            _gameObject->_layoutParts.reset();
            list.erase(it);
            break;
        }
    }
}

} // namespace Corvane::Engine
