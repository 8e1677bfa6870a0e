#pragma once

#include "core/di/Bindable.h"
#include "engine/Object.h"
#include "engine/TemplateRegistry.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Corvane::Engine {

class GameObject;

// A template held by a registry, by name or by type, and resolved on first
// use: nothing is looked up or built until then. Its template objects (the
// prototypes that copies are made from, as a registry hands out templates)
// are built once per variant, when a target first needs that variant, kept
// switched off across scene loads, and built again only when their host is
// gone.
class TemplateReference {
public:
    TemplateReference() = default;
    static TemplateReference ByName(std::string name);
    static TemplateReference ByType(Core::TypeKey type);
    template <typename T> static TemplateReference ByType() { return ByType(Core::TypeKey::Of<T>()); }

    bool IsSet() const { return !std::holds_alternative<std::monostate>(_key); }
    // The registered template; null for an unset reference or one whose
    // name or type no template has (looked up again at the next call).
    std::shared_ptr<const ViewTemplate> Template() const;
    // The prototype of the variant that suits `target`: null when unset,
    // unknown or when its builder failed (reported through the host).
    GameObject* Prototype(const TemplateTarget& target) const;
    // A new copy of the prototype under `parent`; null as for Prototype.
    GameObject* Instantiate(Transform* parent, const TemplateTarget& target) const;

private:
    std::variant<std::monostate, std::string, Core::TypeKey> _key;
    mutable std::shared_ptr<const ViewTemplate> _resolved;
    struct Built {
        std::size_t Variant; // its index in the template's variants
        Handle<GameObject> Prototype;
    };
    mutable std::vector<Built> _prototypes;
};

} // namespace Corvane::Engine
