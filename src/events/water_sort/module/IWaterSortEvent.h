#pragma once

#include "events/framework/analytics/CommonEventBannerAnalytics.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::WaterSort {

// What the type controller asks of one running event of the module.
class IWaterSortEvent {
public:
    virtual ~IWaterSortEvent() = default;
    virtual std::uint32_t EventId() const = 0;
    virtual WaterSortGeneralState GeneralState() const = 0;
    virtual Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
