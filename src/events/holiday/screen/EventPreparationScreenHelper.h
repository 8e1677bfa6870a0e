#pragma once

#include "events/holiday/module/EventPreparationItemsSettings.h"
#include "events/holiday/module/IHolidayEventParts.h"
#include "events/holiday/screen/EventPreparationStepData.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// What the event screen shows, from the prepared reward stages, the
// progress, the win flag and the saved award cursor (the last stage whose
// reward the screen played; -1 before the first). Every call needs the
// event's segment balance prepared.
namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenHelper {

// One stage completed since the last award.
struct EventPreparationAwardedLevelInfo {
    std::int32_t LevelIndex = 0;  // the stage's EventProgressTo
    std::int32_t RewardIndex = 0; // the stage's Index
    std::vector<std::uint32_t> HideItemIds;
    std::vector<std::uint32_t> ShowItemIds;
    std::vector<std::uint32_t> FinalHideItemIds;
    bool IsNew = true;
    bool IsLast = false;
    friend bool operator==(const EventPreparationAwardedLevelInfo&,
                           const EventPreparationAwardedLevelInfo&) = default;
};

using StepsData = std::vector<std::shared_ptr<const EventPreparationStepData>>;

// The decoration as of the last awarded stage.
std::vector<std::uint32_t> GetOpenedItemsIds(IHolidayEventParts& event);
// The opened items and those of the stages still to play, less lighting
// items; duplicates stay.
std::vector<std::uint32_t> GetCurrentItemsWithSpritesIds(IHolidayEventParts& event,
                                                         const EventPreparationItemsSettings& itemsSettings);
std::vector<EventPreparationAwardedLevelInfo> GetNewAwardedLevelsInfo(IHolidayEventParts& event);
// The steps and the index of the one holding `eventProgress` (0 when none does).
std::pair<StepsData, std::int32_t> GetDataForLevelsPanel(IHolidayEventParts& event,
                                                         std::int32_t eventProgress, bool isWin,
                                                         bool needFullProgress);

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationScreenHelper
