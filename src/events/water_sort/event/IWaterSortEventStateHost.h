#pragma once

#include "base/Event.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::WaterSort {

// What an event's state machine asks of the event around it: its record,
// saving, its packages and progress, and the steps of a launch and of a
// termination that reach beyond the event. Main thread.
class IWaterSortEventStateHost {
public:
    virtual ~IWaterSortEventStateHost() = default;
    virtual WaterSortEventMetaDataModel& Meta() = 0;
    virtual const WaterSortAnalyticsSource& AnalyticsSource() const = 0;
    virtual void SaveCommonData() = 0;
    virtual void SaveFinishData() = 0;
    // The meta record leaves the cached list for the pre-removed one.
    virtual void LightFinish() = 0;

    virtual bool AllPackagesRegistered() const = 0;
    virtual bool AllPackagesDownloaded() const = 0;
    virtual void AllowValidations() = 0;

    virtual bool IsProgressComplete() const = 0;
    virtual Base::Event<>& ProgressCompleted() = 0;

    virtual bool IsCanShowFullUi() const = 0;
    // The launched notification, the banner and the full UI.
    virtual void Launch() = 0;
    virtual void RequestShowPopup() = 0;
    virtual void HideBanner() = 0;
    // Everything of a termination beyond the event's own parts; runs once.
    virtual void Terminate() = 0;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
