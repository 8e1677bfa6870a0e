#pragma once

#include "events/framework/analytics/AnalyticsEventMeta.h"
#include "events/water_sort/records/WaterSortEventDataModel.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::WaterSort {

// How far an event's four packages have come, for the wait text.
struct WaterSortPackagesState {
    bool BannerDownloaded = false;
    bool ResourcesDownloaded = false;
    bool LevelsDownloaded = false;
    bool LocalizationDownloaded = false;
    // Each validator has run and found its package valid.
    bool BannerValid = false;
    bool ResourcesValid = false;
    bool LevelsValid = false;
    bool LocalizationValid = false;
    bool AllValid = false;
};

// What the analytics read of one running event. The event implements it;
// every reference stays valid for the duration of one analytics call.
class WaterSortAnalyticsSource {
public:
    virtual ~WaterSortAnalyticsSource() = default;

    virtual const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const = 0;
    virtual const WaterSortEventMetaDataModel& MetaData() const = 0;
    // Null before the event's progress exists.
    virtual const WaterSortEventDataModel* EventData() const = 0;
    virtual WaterSortPackagesState Packages() const = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
