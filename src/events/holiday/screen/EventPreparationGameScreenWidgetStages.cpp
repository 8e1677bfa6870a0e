/*
 * Finds reward stages completed since the widget's saved cursor and moves that cursor as they are
 * shown. A caller picks an event with GetEventForAnimation, reads its stages from GetNewStages and
 * passes one to GetDataForAnimation, which saves it as shown, so the next query starts after it.
 */
#include "events/holiday/screen/EventPreparationGameScreenWidgetStages.h"

#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"

namespace Corvane::Tallyrun::Events::Preparation::EventPreparationGameScreenWidgetStages {

namespace {

// Both ends belong to the stage, hence the one more: 3..5 takes 3 points.
std::int32_t Target(const RewardInfo& stage) {
    return stage.EventProgressTo - stage.EventProgressFrom + 1;
}

} // namespace

std::vector<RewardInfo> GetNewStages(IHolidayEventParts& event) {
    const SegmentBalance* segment = event.Segment();
    if (!segment || event.LevelsMode() != LevelsMode::ScorePoints) {
        return {};
    }
    const std::int32_t cursor = event.Data().LastAwardedOnWidgetEventProgress();
    const std::int32_t progress = event.EventProgress();
    if (cursor == progress) {
        return {};
    }
    // A won event's last stage ends at its progress, so the range counts one more.
    return HolidayBalance::GetRewardsInfo(*segment, cursor + 1, event.IsWin() ? progress + 1 : progress);
}

IHolidayEventParts* GetEventForAnimation(std::span<IHolidayEventParts* const> events) {
    for (IHolidayEventParts* event : events) {
        // Null entries are skipped. The pointer comes from the caller's list, and ownership stays
        // there.
        if (event && !GetNewStages(*event).empty()) {
            return event;
        }
    }
    return nullptr;
}

StageData GetDataForAnimation(IHolidayEventParts& event, const RewardInfo& stage) {
    EventDataController& data = event.Data();
    data.SetLastAwardedOnWidgetEventProgress(stage.EventProgressTo);
    data.SetIsWidgetShown(true);
    // Only this exact value clears the flag: after stage 3..5, progress 6 does, while 9 leaves it
    // as it was.
    if (event.EventProgress() == stage.EventProgressTo + 1) {
        data.SetNeedWidgetAnimation(false);
    }
    const SegmentBalance* segment = event.Segment();
    StageData made;
    made.EventId = event.EventId();
    made.ItemTarget = Target(stage);
    made.ItemIndex = stage.Index;
    made.ItemsCount = segment ? static_cast<std::int32_t>(segment->RewardsInfo.size()) : 0;
    // Index counts from zero, so with four stages index 3 is the last.
    if (stage.Index + 1 >= made.ItemsCount) {
        data.SetIsWidgetCompleted(true);
    } else if (segment) {
        // The next stage is the one holding the value right after this one's end; if none does,
        // NextItemTarget stays 0.
        if (const RewardInfo* next =
                HolidayBalance::GetRewardInfo(*segment, stage.EventProgressTo + 1).first) {
            made.NextItemTarget = Target(*next);
        }
    }
    // One save after all the setters, so the cursor and the flags are stored together.
    data.Save();
    return made;
}

} // namespace Corvane::Tallyrun::Events::Preparation::EventPreparationGameScreenWidgetStages
