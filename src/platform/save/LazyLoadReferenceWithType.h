#pragma once

#include "core/di/TypeKey.h"
#include "engine/TemplateReference.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Platform {

// A settings object's reference to a registered template and the name of
// the type it is meant to be, resolved on first use. Nothing in the program
// reads one yet; settings files may hold it.
class LazyLoadReferenceWithType {
public:
    LazyLoadReferenceWithType() = default;
    LazyLoadReferenceWithType(std::string typeStr, std::string name, Engine::TemplateReference object)
        : _typeStr(std::move(typeStr)), _name(std::move(name)), _object(std::move(object)) {}

    const std::string& name() const { return _name; }
    bool isSet() const { return _object.IsSet(); }
    // Set, but no template answers it.
    bool isBroken() const { return _object.IsSet() && !_object.Template(); }
    // The template, looked up on first use; null when unset or broken.
    std::shared_ptr<const Engine::ViewTemplate> asset() const { return _object.Template(); }
    // The type the name names, looked up once; none when no type has it.
    std::optional<Core::TypeKey> GetObjectType() const;
    // The template when it makes a T; null otherwise.
    template <typename T> std::shared_ptr<const Engine::ViewTemplate> GetAsset() const {
        auto found = asset();
        return found && Core::TypeKey::Of<T>().IsAssignableFrom(found->Type) ? found : nullptr;
    }

private:
    std::string _typeStr;
    std::string _name;
    Engine::TemplateReference _object;
    mutable std::optional<std::optional<Core::TypeKey>> _type;
};

} // namespace Corvane::Platform
