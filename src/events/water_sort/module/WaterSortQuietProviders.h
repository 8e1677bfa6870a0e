#pragma once

#include "events/framework/common/EventKitQuietScreens.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The banner and screen answers of a type with no event on screen. The
// module's screens replace them when they come.
using WaterSortQuietProviders = Core::EventKitQuietScreens<>;

// Registrations that keep nothing: an event still launches and plays, with
// none of its texts, themes or sounds registered.
class WaterSortQuietRegistrations final : public IWaterSortEventRegistrations {
public:
    void AddEventLocalizationBanner(std::uint32_t, const std::string&) override {}
    void AddEventLocalizationFull(std::uint32_t) override {}
    void RemoveEventLocalization(std::uint32_t) override {}
    void AddThemeProvider(std::uint32_t, std::optional<std::uint32_t>, const std::string&) override {}
    void RemoveThemeProviders(std::uint32_t) override {}
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t, const std::string&) override {}
    void RemoveSoundSettings(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::WaterSort
