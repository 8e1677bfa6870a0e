#pragma once

#include "events/framework/analytics/ModuleSharedAnalyticsSource.h"
#include "events/water_sort/records/WaterSortEventDataModel.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

namespace Corvane::Tallyrun::Events::WaterSort {

using WaterSortPackagesState = Core::Analytics::ModuleSharedPackagesState;

// What the analytics read of one running event; the event implements it.
class WaterSortAnalyticsSource
    : public Core::Analytics::ModuleSharedAnalyticsSource<WaterSortEventMetaDataModel,
                                                          WaterSortEventDataModel> {};

} // namespace Corvane::Tallyrun::Events::WaterSort
