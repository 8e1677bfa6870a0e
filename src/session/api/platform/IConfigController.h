#pragma once

#include "base/Event.h"
#include "core/di/ICInitialize.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

// Remote configuration: a flat JSON object of named values with typed
// lookups (callers of the record lookups include <nlohmann/json.hpp>). Every lookup before the module is
// initialised throws VaneInitializationException ("Wait for ConfigUpdated event"); callers wait for
// ConfigUpdated or test IsConfigLoaded() first. Lookups are thread-safe and see one whole configuration,
// never a mix of two.
namespace Corvane::Platform {

// A text lookup that found the key: the text, or none for a configured null.
using ConfigText = std::optional<std::string>;

class IConfigController : public virtual Core::ICInitialize {
public:
    // Raised on the main thread each time a configuration is taken.
    virtual Base::Event<>& ConfigUpdated() = 0;

    // None when the key is absent (exact case) or its value does not convert;
    // a failed conversion is reported as a parse_error naming the key.
    // Integers: numbers (fractions rounded half to even), integer texts,
    // true/false as 1/0.
    virtual std::optional<std::int32_t> TryGetInt(std::string_view key) = 0;
    // Floats: numbers, float texts, true/false as 1/0.
    virtual std::optional<float> TryGetFloat(std::string_view key) = 0;
    // Texts: texts, numbers in the invariant culture, "True"/"False", and a
    // configured null as a found key without text.
    virtual std::optional<ConfigText> TryGetText(std::string_view key) = 0;
    // Records: an object (or a configured null, given as JSON null).
    virtual std::optional<nlohmann::json> TryGetObject(std::string_view key) = 0;
    // The configured object merged into `defaultValue`; none when the key is
    // absent or not an object.
    virtual std::optional<nlohmann::json> TryGetMergedValue(std::string_view key,
                                                            const nlohmann::json& defaultValue) = 0;
    virtual bool IsConfigLoaded() = 0;
    // The last configuration text as received; none before the first one
    // and after a broken one.
    virtual std::optional<std::string> GetParamDictionaryJson() = 0;

    std::int32_t GetConfigValue(std::string_view key, std::int32_t defaultValue) {
        return TryGetInt(key).value_or(defaultValue);
    }
    float GetConfigValue(std::string_view key, float defaultValue) {
        return TryGetFloat(key).value_or(defaultValue);
    }
    // A configured null gives the empty text, not the default.
    std::string GetConfigValue(std::string_view key, const std::string& defaultValue) {
        const std::optional<ConfigText> text = TryGetText(key);
        return text ? text->value_or(std::string()) : defaultValue;
    }
    std::string GetConfigValue(std::string_view key, const char* defaultValue) {
        return GetConfigValue(key, std::string(defaultValue));
    }
};

} // namespace Corvane::Platform
