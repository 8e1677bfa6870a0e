#pragma once

#include "events/framework/analytics/EventKitAnalyticsSource.h"
#include "events/water_sort/records/WaterSortEventDataModel.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

namespace Corvane::Tallyrun::Events::WaterSort {

using WaterSortPackagesState = Core::Analytics::EventKitPackagesState;

// What the analytics read of one running event; the event implements it.
class WaterSortAnalyticsSource
    : public Core::Analytics::EventKitAnalyticsSource<WaterSortEventMetaDataModel, WaterSortEventDataModel> {
};

} // namespace Corvane::Tallyrun::Events::WaterSort
