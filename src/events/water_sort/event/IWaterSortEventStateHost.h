#pragma once

#include "events/framework/common/IEventKitStateHost.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The state machine's host, and the steps of a launch and of a termination
// that reach beyond the event. Main thread.
class IWaterSortEventStateHost
    : public Core::IEventKitStateHost<WaterSortEventMetaDataModel, WaterSortAnalyticsSource> {
public:
    // The launched notification, the banner and the full UI.
    virtual void Launch() = 0;
    virtual void RequestShowPopup() = 0;
    // Everything of a termination beyond the event's own parts; runs once.
    virtual void Terminate() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
