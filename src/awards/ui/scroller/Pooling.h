#pragma once

#include "base/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

#include <optional>
#include <vector>

namespace Corvane::Awards::UI {

// A pool of copies of one template. T is a component implementing
// IPooling. Objects are made on demand, handed out in list order (the first
// free one) and never destroyed by the pool; it only grows.
template <class T> class Pooling {
public:
    bool CreateMoreIfNeeded = true;
    // Raised with every object the pool makes.
    Base::Event<T*> OnObjectCreationCallBack;

    void Initialize(T* reference, Engine::Transform* parent) { Initialize(0, reference, parent, false); }
    void Initialize(int amount, T* reference, Engine::Transform* parent, bool startState) {
        Initialize(amount, reference, parent, Engine::Vector3{}, startState);
    }
    void Initialize(int amount, T* reference, Engine::Transform* parent, Engine::Vector3 startPos,
                    bool startState) {
        _parent = parent;
        _reference = reference;
        _startPos = startPos;
        _objects.clear();
        for (int i = 0; i < amount; ++i) {
            T* object = CreateObject(nullptr, std::nullopt);
            if (startState) {
                object->OnCollect();
            } else {
                object->OnRelease();
            }
            _objects.push_back(object);
        }
    }

    // The first free object, made when there is none and CreateMoreIfNeeded
    // is set; null when none is free. Placed under `parent` (the pool's
    // parent when null) at `position` (the start position when none), in
    // local coordinates unless `local` is false.
    T* Collect(Engine::Transform* parent, std::optional<Engine::Vector3> position, bool local) {
        T* found = nullptr;
        for (const Engine::Handle<T>& handle : _objects) {
            T* object = handle.Get();
            if (object && !object->isUsing()) {
                found = object;
                break;
            }
        }
        if (!found) {
            if (!CreateMoreIfNeeded) {
                return nullptr;
            }
            found = CreateObject(parent, position);
            _objects.push_back(found);
        }
        Engine::Transform* under = parent ? parent : _parent.Get();
        if (found->transform()->parent() != under) {
            found->transform()->SetParent(under, false);
        }
        const Engine::Vector3 at = position.value_or(_startPos);
        if (local) {
            found->transform()->SetLocalPosition(at);
        } else {
            found->transform()->SetPosition(at);
        }
        found->OnCollect();
        return found;
    }

    // Takes `object` back; it stays in the pool's list. Null is ignored.
    void Release(T* object) {
        if (object) {
            object->OnRelease();
        }
    }

    std::vector<T*> GetAllWithState(bool active) const {
        std::vector<T*> out;
        for (const Engine::Handle<T>& handle : _objects) {
            T* object = handle.Get();
            if (object && object->isUsing() == active) {
                out.push_back(object);
            }
        }
        return out;
    }

    T* CreateObject(Engine::Transform* parent, std::optional<Engine::Vector3> position) {
        Engine::Transform* under = parent ? parent : _parent.Get();
        Engine::GameObject* copy = Engine::Object::Instantiate(_reference->gameObject(), under);
        copy->transform()->SetLocalPosition(position.value_or(_startPos));
        T* object = copy->GetComponent<T>();
        OnObjectCreationCallBack.Invoke(object);
        return object;
    }

    std::size_t size() const { return _objects.size(); }

private:
    Engine::Handle<Engine::Transform> _parent;
    Engine::Vector3 _startPos;
    T* _reference = nullptr;
    std::vector<Engine::Handle<T>> _objects;
};

} // namespace Corvane::Awards::UI
