/*
 * Turns one won ordinary game into progress for the running events: the public overload filters by
 * game mode and walks the events, and the private one decides from each event's record whether the
 * win counts. The credit itself is left to the event's progress controller.
 */
#include "events/water_sort/features/WaterSortFeatureAnyLevels.h"

#include "events/water_sort/progress/WaterSortEventProgressController.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortFeatureAnyLevels::AnyLevelCompleted(const std::string& /*id*/, std::int32_t mode,
                                                  std::int32_t /*difficulty*/,
                                                  const std::any& additionalData) {
    if (!IsNeedCall(mode)) {
        return;
    }
    // Copied: a listener of a credit may drop an event from the collection.
    const auto events = _processor->Events();
    for (const auto& event : events) {
        // Tested at each step, since a credit earlier in the loop may have terminated an event the
        // copy still holds.
        if (event && !event->IsTerminated()) {
            AnyLevelCompleted(*event, mode, additionalData);
        }
    }
}

bool WaterSortFeatureAnyLevels::IsNeedCall(std::int32_t mode) const {
    // With counted modes 1 and 2, a game of mode 3 is ignored.
    return !_countedGameModes || _countedGameModes->empty() ||
           std::ranges::find(*_countedGameModes, mode) != _countedGameModes->end();
}

void WaterSortFeatureAnyLevels::AnyLevelCompleted(IWaterSortEvent& event, std::int32_t mode,
                                                  const std::any& additionalData) {
    WaterSortEventMetaDataModel* meta = event.MetaData();
    WaterSortEventProgressController* progress = event.Progress();
    if (!meta || !progress) {
        return;
    }
    switch (meta->GeneralStateEnum()) {
    case WaterSortGeneralState::Finished:
        if (meta->FinishReasonEnum() != WaterSortFinishReason::Timeout ||
            meta->HasFlag(WaterSortEventFlags::LastChangeUsed)) {
            return;
        }
        // Marked and saved before the credit, so a further win reported meanwhile or later is
        // refused above.
        meta->SetFlag(WaterSortEventFlags::LastChangeUsed);
        _commonData->SaveCommon();
        break;
    case WaterSortGeneralState::Active:
        break;
    default:
        return;
    }
    progress->FinishLevel(mode, additionalData, true);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
