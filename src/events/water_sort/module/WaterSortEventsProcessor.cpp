/*
 * Answers two questions for the framework's events processor, whether a config is usable and how a
 * new state is reported, by forwarding to the module's validation and analytics.
 */
#include "events/water_sort/module/WaterSortEventsProcessor.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/validation/WaterSortMasterConfigEventExt.h"

namespace Corvane::Tallyrun::Events::WaterSort {

bool WaterSortEventsProcessorKind::IsConfigValid(const Core::Records::MasterConfigEvent& config) {
    return MasterConfigEventExt::ValidateWaterSort(&config);
}

void WaterSortEventsProcessorKind::StateNew(WaterSortEvent& instance) {
    WaterSortAnalytics::StateNew(instance);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
