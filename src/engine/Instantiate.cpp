#include "base/Exceptions.h"
#include "core/di/TypeKey.h"
#include "engine/Behaviour.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"

#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Engine {

namespace {

struct MadeCopy {
    const ComponentCopier* Copier;
    Component* Copy;
};

} // namespace

// The copy is built apart from the scene and joins it only when complete, so
// that a component that cannot be copied leaves nothing behind; it joins
// switched off and then takes the original's state, so that Awake sees a
// complete copy.
GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) {
        throw Base::ArgumentException("The object to copy is missing or destroyed.", "original");
    }
    Gamehost& host = Gamehost::Current();
    CloneMap map;
    std::vector<MadeCopy> made;
    auto copierOf = [](const Component& component) -> const ComponentCopier& {
        if (component._class == nullptr || !component._class->Copier) {
            const Component& self = component;
            throw Base::NotSupportedException("This component cannot be copied: " +
                                              Core::Detail::KeyOfClass(typeid(self)).FullName());
        }
        return *component._class->Copier;
    };

    auto copyTree = [&](auto& self, const GameObject* src) -> std::shared_ptr<GameObject> {
        auto go = std::make_shared<GameObject>(GameObject::Token{}, src->name());
        go->_activeSelf = src->_activeSelf;
        go->_layer = src->_layer;
        go->_tag = src->_tag;
        map.Add(src, go.get());
        for (const auto& c : src->_components) {
            const ComponentCopier& copier = copierOf(*c);
            std::shared_ptr<Component> copy = copier.Make();
            for (const auto& value : copier.Values) {
                value(*c, *copy);
            }
            copy->_gameObject = go.get();
            copy->_class = c->_class;
            if (c.get() == src->_transform) {
                go->_transform = static_cast<Transform*>(copy.get());
            }
            go->_components.push_back(copy);
            map.Add(c.get(), copy.get());
            made.push_back({&copier, copy.get()});
        }
        for (const auto& child : src->_transform->_children) {
            auto childCopy = self(self, child.get());
            childCopy->_transform->_parent = go->_transform;
            go->_transform->_children.push_back(childCopy);
        }
        return go;
    };
    std::shared_ptr<GameObject> root = copyTree(copyTree, original);
    root->_name = original->name() + "(Clone)";
    for (const auto& m : made) {
        for (const auto& remap : m.Copier->References) {
            remap(*m.Copy, map);
        }
    }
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
