#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"

namespace Corvane::Engine {

class GameObject;
class Transform;
class RectTransform;

// Maps the objects of a copied subtree to their copies, so that a copied
// component can point at the copies of the objects its original pointed at.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { _map[original] = copy; }
    // The copy of `original` when it was part of the copied subtree, else `original`.
    template <typename T>
    T* Map(T* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? original : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

// A part of a scene object. Components are made by GameObject::AddComponent.
class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const override;
    void SetName(std::string value) override;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    // A fresh copy for Instantiate; a component that cannot be copied throws
    // NotSupportedException. Engine components copy their settings.
    virtual std::shared_ptr<Component> Clone() const;
    // Called on a copy once the whole subtree is copied.
    virtual void RemapReferences(const CloneMap&) {}
    template <typename T>
    static std::shared_ptr<Component> CloneOf(const T& self) {
        return std::make_shared<T>(self);
    }
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Gamehost;
    friend class Object;
    GameObject* _gameObject = nullptr;
};

} // namespace Corvane::Engine

#include "engine/GameObject.h"

namespace Corvane::Engine {

template <typename T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Corvane::Engine
