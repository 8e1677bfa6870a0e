#pragma once

#include "events/framework/common/EventKitCommonData.h"
#include "events/water_sort/module/WaterSortCommonDataProvider.h"
#include "events/water_sort/module/WaterSortFinishDataProvider.h"

namespace Corvane::Tallyrun::Events::WaterSort {

using WaterSortFinishedState = Core::EventKitFinishedState;
using WaterSortMetaDataLookup = Core::EventKitMetaDataLookup<WaterSortEventMetaDataModel>;

// The module's "common_data" and "finish_data" (see the kit).
class SubControllerCommonData
    : public Core::EventKitCommonData<SubControllerCommonData, WaterSortEventMetaDataModel,
                                      WaterSortCommonDataProvider, WaterSortFinishDataProvider,
                                      WaterSortCommonFlags, WaterSortEventFlags> {
public:
    // A start without a pre-removed event saves nothing.
    static constexpr bool SavesEmptyTermination = false;
    static void StateRemoved(const WaterSortEventMetaDataModel& meta);

    // Opens both files; true when a stored module version (an unreadable
    // file included) was another: it is then set and saved. A first start
    // (no file) stores it and answers false.
    bool Initialize(Core::CommonEventBinaryFilesProvider& files);
};

} // namespace Corvane::Tallyrun::Events::WaterSort
