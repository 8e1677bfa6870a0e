#pragma once

#include <memory>
#include <string>
#include <variant>

#include "core/di/Bindable.h"
#include "engine/Object.h"
#include "engine/TemplateRegistry.h"

namespace Corvane::Engine {

class GameObject;

// A template held by a registry, by name or by type, and resolved on first
// use: nothing is looked up or built until then. Its template object (the
// prototype that copies are made from, as a registry hands out templates) is
// built once, on the first Prototype() of the current host, kept switched off
// across scene loads, and built again only when that host is gone.
class TemplateReference {
public:
    TemplateReference() = default;
    static TemplateReference ByName(std::string name);
    static TemplateReference ByType(Core::TypeKey type);
    template <typename T>
    static TemplateReference ByType() {
        return ByType(Core::TypeKey::Of<T>());
    }

    bool IsSet() const { return !std::holds_alternative<std::monostate>(_key); }
    // The registered template; null for an unset reference or one whose
    // name or type no template has (looked up again at the next call).
    std::shared_ptr<const ViewTemplate> Template() const;
    // The prototype built for `target`: null when unset, unknown or when
    // its builder failed (reported through the host). Built once for the
    // first target asked for; later targets get the same prototype.
    GameObject* Prototype(const TemplateTarget& target) const;
    // A new copy of the prototype under `parent`; null as for Prototype.
    GameObject* Instantiate(Transform* parent, const TemplateTarget& target) const;

private:
    std::variant<std::monostate, std::string, Core::TypeKey> _key;
    mutable std::shared_ptr<const ViewTemplate> _resolved;
    mutable Handle<GameObject> _prototype;
};

} // namespace Corvane::Engine
