#pragma once

#include "session/api/platform/IVaneUtils.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Corvane::Localization {

// A language as code, country and script. Parts may be none, which differs
// from the empty text in every comparison.
class LocalizationLanguage {
public:
    LocalizationLanguage() = default;
    LocalizationLanguage(std::optional<std::string> code, std::optional<std::string> country,
                         std::optional<std::string> script)
        : _code(std::move(code)), _country(std::move(country)), _script(std::move(script)) {}
    // A device language, lower-cased (its variant is not used).
    explicit LocalizationLanguage(const Platform::Language& device);

    const std::optional<std::string>& Code() const { return _code; }
    const std::optional<std::string>& Country() const { return _country; }
    const std::optional<std::string>& Script() const { return _script; }

    // Lower-cases the three parts in place.
    void FixValues();

    // `this` is a file's language, the argument the device's.
    bool IsMatchCodeAndScript(const LocalizationLanguage& device) const;
    bool IsMatchCodeAndCountry(const LocalizationLanguage& device) const;
    bool IsMatchOnlyOneCode(const LocalizationLanguage& device) const;
    bool IsMatchCode(const LocalizationLanguage& device) const;

    // The empty text when valid, else "Code is null or empty".
    std::string Validate() const;

    // Code, country and script run together ("ptbr").
    std::string ToString() const;
    bool operator==(const LocalizationLanguage&) const = default;
    std::size_t Hash() const;

private:
    std::optional<std::string> _code;
    std::optional<std::string> _country;
    std::optional<std::string> _script;
};

} // namespace Corvane::Localization
