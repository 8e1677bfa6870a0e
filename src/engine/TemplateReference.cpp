#include "engine/TemplateReference.h"

#include <algorithm>

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane::Engine {

namespace {

// The switched-off object that keeps the prototypes of the current host
// across scene loads.
struct Store {
    Handle<GameObject> Object;
};

Transform* PrototypeStore() {
    Handle<GameObject>& store = Core::Runtime::Current().GetOrCreate<Store>().Object;
    if (GameObject* existing = store.Get()) {
        return existing->transform();
    }
    GameObject* made = GameObject::Create("TemplatePrototypes");
    made->SetActive(false);
    Object::DontDestroyOnLoad(made);
    store = made;
    return made->transform();
}

} // namespace

TemplateReference TemplateReference::ByName(std::string name) {
    TemplateReference reference;
    reference._key = std::move(name);
    return reference;
}

TemplateReference TemplateReference::ByType(Core::TypeKey type) {
    TemplateReference reference;
    if (type) {
        reference._key = type;
    }
    return reference;
}

std::shared_ptr<const ViewTemplate> TemplateReference::Template() const {
    if (!_resolved) {
        if (const auto* name = std::get_if<std::string>(&_key)) {
            _resolved = TemplateRegistry::Find(*name);
        } else if (const auto* type = std::get_if<Core::TypeKey>(&_key)) {
            _resolved = TemplateRegistry::Find(*type);
        }
    }
    return _resolved;
}

GameObject* TemplateReference::Prototype(const TemplateTarget& target) const {
    const auto view = Template();
    if (!view) {
        return nullptr;
    }
    const ViewTemplate::Variant& variant = view->VariantFor(target);
    const auto index = static_cast<std::size_t>(&variant - view->Variants.data());
    auto it = std::find_if(_prototypes.begin(), _prototypes.end(), [index](const Built& b) { return b.Variant == index; });
    if (it != _prototypes.end()) {
        if (GameObject* built = it->Prototype.Get()) {
            return built;
        }
        _prototypes.erase(it);
    }
    GameObject* built = Engine::Instantiate(*view, variant, PrototypeStore());
    if (built) {
        _prototypes.push_back({index, built});
    }
    return built;
}

GameObject* TemplateReference::Instantiate(Transform* parent, const TemplateTarget& target) const {
    GameObject* prototype = Prototype(target);
    return prototype ? Engine::Object::Instantiate(prototype, parent) : nullptr;
}

} // namespace Corvane::Engine
