#pragma once

#include "events/water_sort/packages/IWaterSortEventRegistrations.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;

// The events' texts in the framework's texts, from the banner and
// localisation packages each event uses now: a flat JSON object of keys and
// texts, one for every language. The banner's texts come first, the full
// texts over them once downloaded. Themes, scene settings and sounds are
// not registered here. Main thread; the controller outlives it once bound.
class WaterSortEventTexts final : public IWaterSortEventRegistrations {
public:
    // Until bound nothing is registered.
    void Bind(WaterSortController& controller) { _controller = &controller; }

    void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) override;
    void AddEventLocalizationFull(std::uint32_t eventId) override;
    void RemoveEventLocalization(std::uint32_t eventId) override;
    void AddThemeProvider(std::uint32_t, std::optional<std::uint32_t>, const std::string&) override {}
    void RemoveThemeProviders(std::uint32_t) override {}
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t, const std::string&) override {}
    void RemoveSoundSettings(std::uint32_t) override {}

private:
    void Add(std::uint32_t eventId, bool isBanner, const std::string& path);

    WaterSortController* _controller = nullptr;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
