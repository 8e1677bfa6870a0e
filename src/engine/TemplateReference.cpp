/*
 * Turns a name or type into a template, and the template into switched-off prototypes that copies
 * are made from. Prototypes are cached twice: each reference remembers the ones it has used, and a
 * store in the current runtime shares them between references. A request tries the reference's own
 * list, then the store, and builds only when both come up empty. Both caches hold handles, so a
 * destroyed prototype reads as null and is replaced.
 */
#include "engine/TemplateReference.h"

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/TemplatePrototypes.h"
#include "engine/Transform.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {

// The switched-off object that keeps the prototypes of the current host
// across scene loads, and the prototype of each template's variant.
struct Store {
    Handle<GameObject> Object;
    struct Kept {
        // An identity only: it is compared by address and not dereferenced here.
        const ViewTemplate* Template;
        std::size_t Variant;
        Handle<GameObject> Prototype;
    };
    std::vector<Kept> Prototypes;
};

Store& Current() {
    return Core::Runtime::Current().GetOrCreate<Store>();
}

} // namespace

Transform* TemplatePrototypes::Store() {
    Handle<GameObject>& store = Current().Object;
    if (GameObject* existing = store.Get()) {
        return existing->transform();
    }
    GameObject* made = GameObject::Create("TemplatePrototypes");
    // Switched off before it is handed out, so that prototypes built under it stay inactive.
    made->SetActive(false);
    Object::DontDestroyOnLoad(made);
    store = made;
    return made->transform();
}

GameObject* TemplatePrototypes::Find(const ViewTemplate& view, std::size_t variant) {
    auto& kept = Current().Prototypes;
    // Entries whose prototype is gone are dropped first. A null answer therefore means that no
    // entry for the variant is left, and the caller may Keep a new one without creating a
    // duplicate.
    std::erase_if(kept, [](const Store::Kept& k) { return k.Prototype.Get() == nullptr; });
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const Store::Kept& k) {
        return k.Template == &view && k.Variant == variant;
    });
    return it != kept.end() ? it->Prototype.Get() : nullptr;
}

// Does not look for an existing entry; call Find first, as Prototype does, since Find answers the
// first match.
void TemplatePrototypes::Keep(const ViewTemplate& view, std::size_t variant, GameObject* prototype) {
    Current().Prototypes.push_back({&view, variant, prototype});
}

void TemplatePrototypes::Forget(const ViewTemplate& view, std::size_t variant) {
    std::erase_if(Current().Prototypes, [&](const Store::Kept& k) {
        if (k.Template != &view || k.Variant != variant) {
            return false;
        }
        if (GameObject* old = k.Prototype.Get()) {
            Object::Destroy(old);
        }
        return true;
    });
}

TemplateReference TemplateReference::ByName(std::string name) {
    TemplateReference reference;
    reference._key = std::move(name);
    return reference;
}

TemplateReference TemplateReference::ByType(Core::TypeKey type) {
    TemplateReference reference;
    // A null type leaves the key unset, so IsSet answers false.
    if (type) {
        reference._key = type;
    }
    return reference;
}

std::shared_ptr<const ViewTemplate> TemplateReference::Template() const {
    // Only a successful lookup is remembered; after that the reference stays with the same
    // template.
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
    // The variant is an element of Variants, so the pointer difference is its index: the third one
    // gives 2. An index stays valid when a later registration makes the vector reallocate; a
    // pointer would not.
    const auto index = static_cast<std::size_t>(&variant - view->Variants.data());
    auto it = std::find_if(_prototypes.begin(), _prototypes.end(),
                           [index](const Built& b) { return b.Variant == index; });
    if (it != _prototypes.end()) {
        if (GameObject* built = it->Prototype.Get()) {
            return built;
        }
        // The handle has gone dead, so the entry is removed and the search goes on in the shared
        // store.
        _prototypes.erase(it);
    }
    GameObject* built = TemplatePrototypes::Find(*view, index);
    if (!built) {
        built = Engine::Instantiate(*view, variant, TemplatePrototypes::Store());
        if (built) {
            TemplatePrototypes::Keep(*view, index, built);
        }
    }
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
