#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;

// The events' texts in the framework's texts, from the banner and
// localisation packages each event uses now: a flat JSON object of keys and
// texts, one for every language. The banner's texts come first, the full
// texts over them once downloaded. The resources' sound set goes to the
// controller's sounds, its clips named by their files in the shipped assets.
// Themes and scene settings are not registered here. Main thread; the
// controller outlives it once bound.
class WaterSortEventTexts final : public IWaterSortEventRegistrations {
public:
    // Until bound nothing is registered.
    void Bind(WaterSortController& controller, std::filesystem::path assets = {}) {
        _controller = &controller;
        _assets = std::move(assets);
    }

    void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) override;
    void AddEventLocalizationFull(std::uint32_t eventId) override;
    void RemoveEventLocalization(std::uint32_t eventId) override;
    void AddThemeProvider(std::uint32_t, std::optional<std::uint32_t>, const std::string&) override {}
    void RemoveThemeProviders(std::uint32_t) override {}
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) override;
    void RemoveSoundSettings(std::uint32_t eventId) override;

private:
    void Add(std::uint32_t eventId, bool isBanner, const std::string& path);
    // The bytes of `path` in the event's package of `type` in use now.
    std::optional<std::vector<std::uint8_t>>
    Bytes(std::uint32_t eventId, Core::Records::EventPackageType type, const std::string& path) const;

    WaterSortController* _controller = nullptr;
    std::filesystem::path _assets;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
