/*
 * Moves an event's meta record between its finished and its live state: the second method takes
 * back the removal flag and finish date that the first sets.
 */
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"

#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortEventMetaDataModel::TransformToFinished(bool isRemovedFromConfig) {
    // False leaves a flag set earlier as it is.
    if (isRemovedFromConfig) {
        SetFlag(WaterSortEventFlags::RemovedFromConfig);
    }
    MarkedFinishedDate = Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

void WaterSortEventMetaDataModel::TransformToActual() {
    ClearFlag(WaterSortEventFlags::RemovedFromConfig);
    MarkedFinishedDate = 0;
}

} // namespace Corvane::Tallyrun::Events::WaterSort
