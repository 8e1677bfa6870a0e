#pragma once

#include "engine/CopyDescription.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Engine {

class Component;
class Transform;
class RectTransform;
struct SceneData;
namespace LayoutQueries {
struct Parts;
const Parts& PartsOf(const GameObject* go);
} // namespace LayoutQueries

// A scene object: a named node with a rect transform, ordered children and
// components. Made by Create; owned by its parent or, as a root, its scene.
class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    Transform* transform() const;
    RectTransform* rectTransform() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    // The build index of the scene the object belongs to (-1 for the objects
    // kept across scene loads).
    int sceneBuildIndex() const;
    // The layer (0 to 31) cameras choose objects by; see LayerMask. A copy
    // keeps it, and its tag.
    int layer() const { return _layer; }
    // Throws ArgumentOutOfRangeException outside 0 to 31.
    void SetLayer(int value);
    const std::string& tag() const { return _tag; }
    void SetTag(std::string value) { _tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return _tag == value; }

    // Adds a component; on an active object it is woken and enabled at once.
    // Null when the component destroyed itself while it woke.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        Attach(made, ComponentClassOf<T>());
        // A component that destroys itself while it wakes (a second
        // singleton, say) is gone when this returns: no pointer to it.
        return raw->IsDestroyed() ? nullptr : raw;
    }
    // The first component of type T (a class or an interface), or null.
    template <typename T> T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* hit = dynamic_cast<T*>(c.get())) {
                return hit;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components) {
            if (auto* hit = dynamic_cast<T*>(c.get())) {
                out.push_back(hit);
            }
        }
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindInChildren(includeInactive, &Matches<T>));
    }
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : FindAllInChildren(includeInactive, &Matches<T>)) {
            out.push_back(dynamic_cast<T*>(c));
        }
        return out;
    }
    // This object first, then each ancestor.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindInParents(includeInactive, &Matches<T>));
    }

    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

private:
    friend class Transform;
    friend class Gamehost;
    friend class Object;
    friend class Component;
    friend const LayoutQueries::Parts& LayoutQueries::PartsOf(const GameObject* go);
    struct Token {};

public:
    explicit GameObject(Token, std::string name);

private:
    using Matcher = bool (*)(const Component*);
    template <typename T> static bool Matches(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    Component* FindInChildren(bool includeInactive, Matcher m) const;
    std::vector<Component*> FindAllInChildren(bool includeInactive, Matcher m) const;
    Component* FindInParents(bool includeInactive, Matcher m) const;
    void Attach(std::shared_ptr<Component> component, const ComponentClass& componentClass);
    void DestroyNow() override;
    // Recomputes activeInHierarchy from the parent and runs the enable or
    // disable callbacks of the subtree when it changed; the canvases hear of
    // the change at its top.
    void RefreshActive(bool topOfChange = true);

    std::vector<std::shared_ptr<Component>> _components;
    // The layout view of the components, made on first use.
    mutable std::unique_ptr<LayoutQueries::Parts> _layoutParts;
    Transform* _transform = nullptr;
    SceneData* _scene = nullptr;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    int _layer = 0;
    std::string _tag = "Untagged";
};

} // namespace Corvane::Engine

#include "engine/Component.h"
