#pragma once

#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

// The module's reports, sent through the framework's analytics.
namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics {

// "lo_state" disappeared for a saved event the master config stopped naming.
void StateRemoved(const WaterSortEventMetaDataModel& metaData);

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortAnalytics
