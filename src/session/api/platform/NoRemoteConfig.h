#pragma once

#include "session/api/platform/IConfigController.h"

#include <nlohmann/json_fwd.hpp>

namespace Corvane::Platform {

// A remote configuration that never arrives: it is initialized but never
// loaded, so every reader keeps its default. The two readers of JSON are
// defined out of line, so that a unit that makes one needs no more of the
// JSON library than json_fwd.
class NoRemoteConfig final : public IConfigController {
public:
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Base::Event<>& ConfigUpdated() override { return _updated; }
    std::optional<std::int32_t> TryGetInt(std::string_view) override { return std::nullopt; }
    std::optional<float> TryGetFloat(std::string_view) override { return std::nullopt; }
    std::optional<ConfigText> TryGetText(std::string_view) override { return std::nullopt; }
    std::optional<nlohmann::json> TryGetObject(std::string_view) override;
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view, const nlohmann::json&) override;
    bool IsConfigLoaded() override { return false; }
    std::optional<std::string> GetParamDictionaryJson() override { return std::nullopt; }

private:
    Core::CInitializedEvent _initialized;
    Base::Event<> _updated;
};

} // namespace Corvane::Platform
