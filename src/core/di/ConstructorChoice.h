#pragma once

#include "core/di/TypeKey.h"

#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Core {

// Which public constructor a constructor binding calls.
class ConstructorChoice {
public:
    enum class Kind { Parameterless, OnlyPublic, Taking };

    // The parameterless constructor, called at once.
    static ConstructorChoice Parameterless() {
        return ConstructorChoice(Kind::Parameterless, {}, std::nullopt);
    }
    // The class's one public constructor, once its arguments are bound; a
    // class with none or several is refused when the binding is made.
    static ConstructorChoice OnlyPublic() { return ConstructorChoice(Kind::OnlyPublic, {}, std::nullopt); }
    // The class's constructor taking exactly these argument types, in order.
    static ConstructorChoice Taking(std::vector<TypeKey> arguments) {
        return ConstructorChoice(Kind::Taking, std::move(arguments), std::nullopt);
    }
    // T's constructor taking shared_ptr<Args>..., known at compile time, so
    // T need not describe it.
    template <typename T, typename... Args> static ConstructorChoice Known() {
        return ConstructorChoice(Kind::Taking, {TypeKey::Of<Args>()...},
                                 Detail::MakeConstructor<T, Args...>());
    }

    Kind GetKind() const { return _kind; }
    // The argument types of Taking and Known; empty otherwise.
    const std::vector<TypeKey>& Arguments() const { return _arguments; }
    // Set by Known only.
    const std::optional<ConstructorInfo>& Constructor() const { return _constructor; }

private:
    ConstructorChoice(Kind kind, std::vector<TypeKey> arguments, std::optional<ConstructorInfo> constructor)
        : _kind(kind), _arguments(std::move(arguments)), _constructor(std::move(constructor)) {}

    Kind _kind;
    std::vector<TypeKey> _arguments;
    std::optional<ConstructorInfo> _constructor;
};

} // namespace Corvane::Core
