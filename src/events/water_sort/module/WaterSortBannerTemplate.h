#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/validation/IWaterSortBundles.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

// Where an event's banner view is: its banner package and the view's path
// in it. The view itself comes with the module's screens.
struct WaterSortBannerTemplate {
    Core::Records::MasterConfigEventPackage Package;
    std::string Path;

    friend bool operator==(const WaterSortBannerTemplate&, const WaterSortBannerTemplate&) = default;
};

// The banner of `ev`, from the banner package the event uses now (its saved
// packages, not the configuration's, which after a change may name one not
// downloaded yet). A missing event, record, package list, banner data or
// view path, or no bundles, is reported (source "GetBannerTemplate") and
// answers none; no banner package, or a view the package does not hold,
// answers none quietly.
std::optional<WaterSortBannerTemplate> GetBannerTemplate(IWaterSortEvent* ev, IWaterSortBundles* bundles,
                                                         bool isTablet);

} // namespace Corvane::Tallyrun::Events::WaterSort
