#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/water_sort/WaterSortConstants.h"

#include <string>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics {
namespace {

namespace CoreAnalytics = Core::Analytics;

CoreAnalytics::AnalyticsEventMeta MetaOf(const WaterSortEventMetaDataModel& metaData) {
    return {metaData.AnalyticsId, metaData.EventId, std::string(WaterSortConstants::EventTypeName),
            std::string(WaterSortConstants::ModuleVersion)};
}

} // namespace

void StateRemoved(const WaterSortEventMetaDataModel& metaData) {
    CoreAnalytics::EventsCoreAnalytics::EventStateChanged(CoreAnalytics::EventState::disappeared, MetaOf(metaData),
                                                          metaData.Segment);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics
