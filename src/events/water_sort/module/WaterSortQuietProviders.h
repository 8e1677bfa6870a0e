#pragma once

#include "events/framework/common/EventKitQuietRegistrations.h"
#include "events/framework/common/EventKitQuietScreens.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The banner and screen answers of a type with no event on screen. The
// module's screens replace them when they come.
using WaterSortQuietProviders = Core::EventKitQuietScreens<>;

// Registrations that keep nothing (the kit's), the full texts included.
class WaterSortQuietRegistrations final
    : public Core::EventKitQuietRegistrations<IWaterSortEventRegistrations> {
public:
    void AddEventLocalizationFull(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::WaterSort
