#pragma once

#include "core/di/Bindable.h"
#include "core/json/IJsonProvider.h"

namespace Corvane::Json {

// The JSON library's own form, written without indentation.
class LibraryJsonProvider : public virtual Core::Bindable, public IJsonProvider {
public:
    std::string Write(const nlohmann::json& document) const override;
    nlohmann::json Parse(const std::string& text) const override;
};

// The engine's simple form: plain records only, so a text must hold an
// object ("JSON must represent an object type." otherwise).
class GamehostJsonProvider : public virtual Core::Bindable, public IJsonProvider {
public:
    std::string Write(const nlohmann::json& document) const override;
    nlohmann::json Parse(const std::string& text) const override;
};

} // namespace Corvane::Json
