/*
 * Answers configuration lookups from a JSON object held in memory. The getters go through Find()
 * and give nothing when the key is absent; the number and text ones also give nothing for a value
 * of another kind. Lookups don't wait for Load(), so a test can fill Values and read it at once;
 * Load() matters to code that checks IsConfigLoaded() or listens for ConfigUpdated.
 */
#pragma once

#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Fakes {

// A remote configuration the test fills; Load() takes it as the device
// would and raises ConfigUpdated.
class FakeConfigController final : public Platform::IConfigController {
public:
    nlohmann::json Values = nlohmann::json::object();

    void Load() {
        // Set before the event, so handlers that ask IsConfigLoaded() get true.
        _loaded = true;
        _updated.Invoke();
    }

    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Base::Event<>& ConfigUpdated() override { return _updated; }

    std::optional<std::int32_t> TryGetInt(std::string_view key) override {
        const auto* value = Find(key);
        // A whole number is required: 3 is taken, 3.0 is not, though TryGetFloat() accepts both.
        return value && value->is_number_integer() ? std::optional(value->get<std::int32_t>()) : std::nullopt;
    }
    std::optional<float> TryGetFloat(std::string_view key) override {
        const auto* value = Find(key);
        return value && value->is_number() ? std::optional(value->get<float>()) : std::nullopt;
    }
    std::optional<Platform::ConfigText> TryGetText(std::string_view key) override {
        const auto* value = Find(key);
        if (!value) {
            return std::nullopt;
        }
        // A key present with null gives a default ConfigText, which callers can tell from the
        // empty optional of an absent key.
        if (value->is_null()) {
            return Platform::ConfigText();
        }
        return value->is_string() ? std::optional(Platform::ConfigText(value->get<std::string>()))
                                  : std::nullopt;
    }
    std::optional<nlohmann::json> TryGetObject(std::string_view key) override {
        const auto* value = Find(key);
        // Any JSON kind passes, an explicit null included.
        return value ? std::optional(*value) : std::nullopt;
    }
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view key, const nlohmann::json&) override {
        // The second argument is ignored: nothing is merged, and an absent key gives nothing.
        return TryGetObject(key);
    }
    bool IsConfigLoaded() override { return _loaded; }
    std::optional<std::string> GetParamDictionaryJson() override { return Values.dump(); }

private:
    const nlohmann::json* Find(std::string_view key) const {
        const auto it = Values.find(std::string(key));
        return it == Values.end() ? nullptr : &*it;
    }

    bool _loaded = false;
    Base::Event<> _updated;
    Core::CInitializedEvent _initialized;
};

} // namespace Corvane::Fakes
