#pragma once

#include "session/api/platform/IConfigController.h"

#include <concepts>
#include <nlohmann/json_fwd.hpp>

namespace Corvane::Platform {

// A remote configuration that never arrives: it is initialized but never
// loaded, so every reader keeps its default. A template only so that this
// header needs no more than json_fwd: the unit that makes one includes
// <nlohmann/json.hpp>.
template <std::same_as<nlohmann::json> Json = nlohmann::json>
class BasicNoRemoteConfig final : public IConfigController {
public:
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Base::Event<>& ConfigUpdated() override { return _updated; }
    std::optional<std::int32_t> TryGetInt(std::string_view) override { return std::nullopt; }
    std::optional<float> TryGetFloat(std::string_view) override { return std::nullopt; }
    std::optional<ConfigText> TryGetText(std::string_view) override { return std::nullopt; }
    std::optional<Json> TryGetObject(std::string_view) override { return std::nullopt; }
    std::optional<Json> TryGetMergedValue(std::string_view, const Json&) override { return std::nullopt; }
    bool IsConfigLoaded() override { return false; }
    std::optional<std::string> GetParamDictionaryJson() override { return std::nullopt; }

private:
    Core::CInitializedEvent _initialized;
    Base::Event<> _updated;
};

using NoRemoteConfig = BasicNoRemoteConfig<>;

} // namespace Corvane::Platform
