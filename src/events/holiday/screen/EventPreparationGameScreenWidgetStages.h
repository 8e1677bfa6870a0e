#pragma once

#include "events/holiday/module/IHolidayEventParts.h"

#include <cstdint>
#include <span>
#include <vector>

// Which reward stages the game screen's widget still has to show, and what
// a shown stage writes to the event's saved data. Only score-points events
// qualify; every call needs the event's segment balance prepared.
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationGameScreenWidgetStages {

// One stage's numbers for the bubble and the card.
struct StageData {
    std::uint32_t EventId = 0;
    std::int32_t ItemTarget = 0;     // points of the completed stage
    std::int32_t NextItemTarget = 0; // points of the next stage; 0 after the last
    std::int32_t ItemIndex = 0;      // the completed stage's index
    std::int32_t ItemsCount = 0;     // reward stages in the segment
    friend bool operator==(const StageData&, const StageData&) = default;
};

// The stages completed since the widget last showed one: those whose
// EventProgressTo lies after the widget's cursor and below the progress
// (one more once the event is won). Empty outside score-points mode or
// without a segment.
std::vector<RewardInfo> GetNewStages(IHolidayEventParts& event);

// The first event, in list order, with a stage to show; null for none.
IHolidayEventParts* GetEventForAnimation(std::span<IHolidayEventParts* const> events);

// Records `stage` as shown (the cursor, IsWidgetShown, NeedWidgetAnimation
// once the progress has gone past it, IsWidgetCompleted on the last stage),
// saves the event's data before anything plays, and answers its numbers.
StageData GetDataForAnimation(IHolidayEventParts& event, const RewardInfo& stage);

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationGameScreenWidgetStages
