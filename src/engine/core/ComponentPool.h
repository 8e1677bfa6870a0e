#pragma once

#include "base/Exceptions.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Corvane::Pool {

namespace Detail {
// Stops the routines of the object's first behaviour, as a returned object
// must not go on running them.
inline void StopFirstBehaviour(Engine::GameObject* go) {
    if (auto* b = go->GetComponent<Engine::Behaviour>()) {
        b->StopAllCoroutines();
    }
}
} // namespace Detail

// Reuses copies of one template component: the object returned last is
// handed out first.
template <typename T> class ComponentPool {
public:
    // A missing template is refused (ArgumentNullException "objectTemplate").
    // With `cacheInChildren`, the T found under `parent` (inactive ones too)
    // start out free, the first found on top.
    ComponentPool(T* objectTemplate, Engine::Transform* parent, bool cacheInChildren = false)
        : _objectTemplate(objectTemplate), _parent(parent) {
        if (!objectTemplate) {
            throw Base::ArgumentNullException("objectTemplate");
        }
        if (parent && cacheInChildren) {
            auto found = parent->gameObject()->template GetComponentsInChildren<T>(true);
            for (auto it = found.rbegin(); it != found.rend(); ++it) {
                T* item = *it;
                if (item->gameObject()->GetInstanceID() == parent->gameObject()->GetInstanceID()) {
                    continue;
                }
                _pool.push_back(item);
                if (item->gameObject()->activeSelf()) {
                    item->gameObject()->SetActive(false);
                }
            }
        }
    }

    T* GetObject(Engine::Transform* parent, const std::string& name, bool isActivateGO) {
        T* obj;
        if (!_pool.empty()) {
            obj = _pool.back().Get();
            _pool.pop_back();
            if (!obj) {
                return GetObject(parent, name, isActivateGO); // destroyed while free
            }
            obj->transform()->SetParent(parent, false);
        } else {
            Engine::GameObject* copy = Engine::Object::Instantiate(Template()->gameObject(), parent);
            obj = copy->template GetComponent<T>();
        }
        if (!name.empty()) {
            obj->gameObject()->SetName(name);
        }
        if (isActivateGO) {
            obj->gameObject()->SetActive(true);
        }
        return obj;
    }
    T* GetObject(const std::string& name, bool isActivateGO) {
        return GetObject(_parent.Get(), name, isActivateGO);
    }
    T* GetObject(bool isActivate) { return GetObject(_parent.Get(), std::string(), isActivate); }

    void ReturnToPool(T* obj) {
        if (!obj || IsFree(obj)) {
            return;
        }
        _pool.push_back(obj);
        Detail::StopFirstBehaviour(obj->gameObject());
        obj->gameObject()->SetActive(false);
    }
    void ReturnToPool(const std::vector<T*>& objects) {
        for (T* o : objects) {
            ReturnToPool(o);
        }
    }
    std::size_t FreeCount() const { return _pool.size(); }

private:
    bool IsFree(T* obj) const {
        for (const auto& h : _pool) {
            if (h.Get() == obj) {
                return true;
            }
        }
        return false;
    }
    // A destroyed template is a broken invariant of the pool's owner.
    T* Template() const {
        T* t = _objectTemplate.Get();
        if (!t) {
            throw Base::InvalidOperationException("The pool's template object was destroyed.");
        }
        return t;
    }
    std::vector<Engine::Handle<T>> _pool; // top is the back
    Engine::Handle<T> _objectTemplate;
    Engine::Handle<Engine::Transform> _parent;
};

// A pool that also keeps the handed-out objects in hand-out order.
template <typename T> class ComponentPoolExtended {
public:
    ComponentPoolExtended(T* objectTemplate, Engine::Transform* parent, bool cacheInChildren = false,
                          bool dontDisable = false)
        : _objectTemplate(objectTemplate), _parent(parent) {
        if (!objectTemplate) {
            throw Base::ArgumentNullException("objectTemplate");
        }
        if (parent && cacheInChildren) {
            for (T* item : parent->gameObject()->template GetComponentsInChildren<T>(true)) {
                if (item->gameObject()->GetInstanceID() == parent->gameObject()->GetInstanceID()) {
                    continue;
                }
                const bool active = item->gameObject()->activeSelf();
                if (dontDisable && active) {
                    _active.push_back(item);
                } else {
                    if (active) {
                        item->gameObject()->SetActive(false);
                    }
                    _pool.push_back(item);
                }
            }
        }
    }

    // The handed-out objects that still exist, in hand-out order.
    std::vector<T*> Active() const {
        std::vector<T*> out;
        for (const auto& h : _active) {
            if (T* obj = h.Get()) {
                out.push_back(obj);
            }
        }
        return out;
    }
    T* ObjectTemplate() const { return _objectTemplate.Get(); }
    std::size_t FreeCount() const { return _pool.size(); }

    T* CreateObject(const std::string& name, bool isActivate) {
        T* obj = nullptr;
        while (!obj && !_pool.empty()) {
            obj = _pool.back().Get(); // skips the ones destroyed while free
            _pool.pop_back();
        }
        if (!obj) {
            T* objectTemplate = _objectTemplate.Get();
            if (!objectTemplate) {
                throw Base::InvalidOperationException("The pool's template object was destroyed.");
            }
            Engine::GameObject* copy =
                Engine::Object::Instantiate(objectTemplate->gameObject(), _parent.Get());
            obj = copy->template GetComponent<T>();
            if (!name.empty()) {
                obj->gameObject()->SetName(name);
            }
        }
        if (isActivate) {
            obj->gameObject()->SetActive(true);
        }
        _active.push_back(obj);
        return obj;
    }
    // The active object at `index`, or a new one past the active count.
    T* GetObject(bool isActive, int index) {
        DropDestroyed();
        if (index >= 0 && static_cast<std::size_t>(index) < _active.size()) {
            return _active[static_cast<std::size_t>(index)].Get();
        }
        return CreateObject(std::string(), isActive);
    }
    T* GetObject(const std::string& name, bool isActivate) { return CreateObject(name, isActivate); }
    T* GetObject(bool isActivate) { return CreateObject(std::string(), isActivate); }

    void ReturnToPool(T* obj) {
        auto it =
            std::find_if(_active.begin(), _active.end(), [obj](const auto& h) { return h.Get() == obj; });
        if (!obj || it == _active.end()) {
            return; // returned already, or never handed out
        }
        _pool.push_back(obj);
        obj->gameObject()->SetActive(false);
        _active.erase(it);
    }
    // Returns the active objects from the last down to index `restCount`.
    void ReturnToPool(int restCount) {
        DropDestroyed();
        for (int i = static_cast<int>(_active.size()) - 1; i >= restCount && i >= 0; --i) {
            ReturnToPool(_active[static_cast<std::size_t>(i)].Get());
        }
    }
    void ReturnToPool(const std::vector<T*>& objects) {
        for (T* o : objects) {
            ReturnToPool(o);
        }
    }

private:
    // Objects destroyed while handed out leave the active list.
    void DropDestroyed() {
        std::erase_if(_active, [](const auto& h) { return !h.Get(); });
    }
    std::vector<Engine::Handle<T>> _pool;
    std::vector<Engine::Handle<T>> _active;
    Engine::Handle<T> _objectTemplate;
    Engine::Handle<Engine::Transform> _parent;
};

} // namespace Corvane::Pool
