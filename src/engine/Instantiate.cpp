#include <functional>

#include "base/Exceptions.h"

#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

// Copies are made inactive and switched on only once the whole subtree and
// every component are in place, so their Awake sees a complete copy.
GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) {
        throw Base::ArgumentException("The object to copy is missing or destroyed.", "original");
    }
    Gamehost& host = Gamehost::Current();
    CloneMap map;
    std::vector<std::shared_ptr<Component>> made;

    std::function<std::shared_ptr<GameObject>(const GameObject*)> copy = [&](const GameObject* src) {
        auto go = std::make_shared<GameObject>(GameObject::Token{}, src->name());
        go->_activeSelf = src->_activeSelf;
        map.Add(src, go.get());
        for (const auto& c : src->_components) {
            std::shared_ptr<Component> clone = c->Clone();
            clone->_gameObject = go.get();
            if (c.get() == src->_transform) {
                go->_transform = static_cast<Transform*>(clone.get());
            }
            go->_components.push_back(clone);
            map.Add(c.get(), clone.get());
            made.push_back(clone);
        }
        for (const auto& child : src->_transform->_children) {
            auto childCopy = copy(child.get());
            childCopy->_transform->_parent = go->_transform;
            go->_transform->_children.push_back(childCopy);
        }
        return go;
    };
    std::shared_ptr<GameObject> root = copy(original);
    root->_name = original->name() + "(Clone)";
    for (auto& c : made) {
        c->RemapReferences(map);
    }
    // Nothing is woken yet: the copy starts switched off and then takes the
    // original's own state.
    const bool active = root->_activeSelf;
    root->_activeSelf = false;
    if (parent) {
        root->_transform->_parent = parent;
        parent->_children.push_back(root);
    } else {
        root->_scene = host.activeSceneData();
        host.activeSceneData()->roots.push_back(root);
    }
    GameObject* raw = root.get();
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnReparented(raw->transform(), nullptr);
    }
    raw->SetActive(active);
    return raw;
}

} // namespace Corvane::Engine
