#pragma once

#include "events/framework/ui/texts/EventKitControllerTexts.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

class WaterSortController;

// The events' texts and sounds, from the banner, localisation and resources
// packages each event uses now. Themes are not registered here. Main
// thread; the controller outlives it once bound.
class WaterSortEventTexts final
    : public Core::EventKitControllerTexts<IWaterSortEventRegistrations, WaterSortController> {
public:
    WaterSortEventTexts();

    void AddThemeProvider(std::uint32_t, std::optional<std::uint32_t>, const std::string&) override {}
    void RemoveThemeProviders(std::uint32_t) override {}

private:
    std::optional<std::vector<std::uint8_t>> Bytes(std::uint32_t eventId,
                                                   Core::Records::EventPackageType type,
                                                   const std::string& path) const override;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
