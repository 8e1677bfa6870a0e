#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {

class GameObject;
class Transform;
class RectTransform;
struct ObjectFacts;

// A part of a scene object. Components are made by GameObject::AddComponent,
// and copied through their class's description (see CopyDescription.h).
class Component : public Object {
public:
    Component(const Component&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;
    const std::string& name() const override;
    void SetName(std::string value) override;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;

    // Adds what this component tells a scripted check about its object (see
    // SceneTree); most components tell nothing.
    virtual void DescribeFacts(ObjectFacts&) const {}

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Gamehost;
    friend class Object;
    GameObject* _gameObject = nullptr;
    // Set by whoever made the component, which knew its exact class.
    const ComponentClass* _class = nullptr;
};

} // namespace Corvane::Engine

#include "engine/GameObject.h"

namespace Corvane::Engine {

template <typename T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Corvane::Engine
