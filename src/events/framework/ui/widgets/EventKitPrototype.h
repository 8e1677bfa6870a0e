#pragma once

#include "engine/GameObject.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Core::EventKit {

// The `T` on the prototype of the registered view `name`: what a module
// reads of a template before it builds one. Null for an empty or unknown
// name, or a prototype without a `T`.
template <class T> T* PrototypeOf(const std::string& name) {
    if (name.empty() || !Engine::TemplateRegistry::Find(name)) {
        return nullptr;
    }
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(name).Prototype(Engine::TemplateTarget{});
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

// The same for the view `view` (null: null).
template <class T> T* PrototypeOf(const std::shared_ptr<const Engine::ViewTemplate>& view) {
    return view ? PrototypeOf<T>(view->Name) : nullptr;
}

} // namespace Corvane::Tallyrun::Events::Core::EventKit
