#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/core/CUpdater.h"
#include "engine/core/RoutineManager.h"

#include <algorithm>
#include <string>

namespace Corvane::Utils {

namespace {
template <typename T> struct Kept { Engine::Handle<T> Object; };

// The one kept object of a host type; made on first use, gone with its host.
template <typename T> T* KeptInstance(const char* name) {
    Engine::Handle<T>& slot = Core::Runtime::Current().GetOrCreate<Kept<T>>().Object;
    if (T* existing = slot.Get()) {
        return existing;
    }
    Engine::GameObject* go = Engine::GameObject::Create(name);
    T* made = go->AddComponent<T>();
    Engine::Object::DontDestroyOnLoad(go);
    slot = made;
    return made;
}
} // namespace

RoutineManager* RoutineManager::Instance() {
    return KeptInstance<RoutineManager>("RoutineManager");
}

CUpdater* CUpdater::Instance() {
    return KeptInstance<CUpdater>("CUpdater");
}

CLateUpdater* CLateUpdater::Instance() {
    return KeptInstance<CLateUpdater>("CLateUpdater");
}

void CUpdater::Update() {
    while (!_toRemove.empty()) {
        ICUpdate* obj = _toRemove.front();
        _toRemove.pop_front();
        if (auto it =
                std::find_if(_updates.begin(), _updates.end(), [obj](const auto& e) { return e.Is(obj); });
            it != _updates.end()) {
            _updates.erase(it);
        }
    }
    std::erase_if(_updates, [](const auto& e) { return !e.Get(); });
    for (std::size_t i = 0; i < _updates.size(); ++i) {
        if (ICUpdate* entry = _updates[i].Get()) {
            entry->CUpdate();
        }
    }
}

void CLateUpdater::Remove(ICLateUpdate* obj) {
    if (auto it = std::find_if(_lateUpdates.begin(), _lateUpdates.end(),
                               [obj](const auto& e) { return e.Is(obj); });
        it != _lateUpdates.end()) {
        _lateUpdates.erase(it);
    }
}

void CLateUpdater::LateUpdate() {
    std::erase_if(_lateUpdates, [](const auto& e) { return !e.Get(); });
    for (std::size_t i = 0; i < _lateUpdates.size(); ++i) {
        if (ICLateUpdate* entry = _lateUpdates[i].Get()) {
            entry->CLateUpdate();
        }
    }
}

} // namespace Corvane::Utils
