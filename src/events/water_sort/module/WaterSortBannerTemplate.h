#pragma once

#include "events/framework/common/ICommonEventBundles.h"
#include "events/framework/records/MasterConfig.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/records/WaterSortEventPackagesDataModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::WaterSort {

// Where an event's banner view is: its banner package and the name of the
// view's template, which the game registers.
struct WaterSortBannerTemplate {
    Core::Records::MasterConfigEventPackage Package;
    std::string Path;
};

// The packages `ev` uses now; a missing event, record or package list is
// reported as bad input of `source` and answers null.
const WaterSortEventPackagesDataModel* PackagesInUse(IWaterSortEvent* ev, std::string_view source);
// The first package of `type` among them; null when there is none.
const Core::Records::MasterConfigEventPackage* PackageInUse(const WaterSortEventPackagesDataModel& packages,
                                                            Core::Records::EventPackageType type);

// The banner of `ev`, from the banner package the event uses now (its saved
// packages, not the configuration's, which after a change may name one not
// downloaded yet). A missing event, record, package list, banner data or
// view path, or no bundles, is reported (source "GetBannerTemplate") and
// answers none; no banner package, or a view no template of the game
// builds, answers none quietly.
std::optional<WaterSortBannerTemplate> GetBannerTemplate(IWaterSortEvent* ev,
                                                         Core::ICommonEventBundles* bundles, bool isTablet);

} // namespace Corvane::Tallyrun::Events::WaterSort
