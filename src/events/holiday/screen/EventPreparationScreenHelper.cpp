/*
 * Derives the event screen's items, pending awards and step panel from the prepared stages. The
 * award cursor splits the stages: those up to it are replayed over the start items to give the
 * current decoration, and those after it, as far as progress and a win allow, are still to play.
 * The functions here only read the event through its getters and leave moving the cursor to
 * others.
 */
#include "events/holiday/screen/EventPreparationScreenHelper.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

// Guards every public function here: a missing or unprepared segment throws instead of passing for
// an event without stages.
const SegmentBalance& Prepared(IHolidayEventParts& event) {
    const SegmentBalance* segment = event.Segment();
    if (segment == nullptr || !segment->IsPrepared) {
        throw Base::InvalidOperationException("The event's segment balance is not prepared.");
    }
    return *segment;
}

std::int32_t LastAwarded(IHolidayEventParts& event) {
    return event.Data().GetLastAwardedEventProgress(event.Segment());
}

// The stages whose EventProgressTo lies in from..to, both included.
std::vector<RewardInfo> StagesIn(const SegmentBalance& segment, std::int32_t from, std::int32_t to) {
    // GetRewardsInfo excludes its upper bound, so one is added to include `to`.
    return HolidayBalance::GetRewardsInfo(segment, from, to + 1);
}

// The stages completed since the last award: up to the progress, and the
// last one too once the event is won.
std::vector<RewardInfo> StagesToPlay(IHolidayEventParts& event) {
    // With cursor 2 and progress 6, the range is 3..5, as the stage holding 6 is still under way.
    // A win stretches it to 3..6, because the last stage ends at the progress itself.
    return StagesIn(Prepared(event), LastAwarded(event) + 1,
                    event.EventProgress() + (event.IsWin() ? 1 : 0) - 1);
}

void AppendWithoutLighting(std::vector<std::uint32_t>& out, const std::vector<std::uint32_t>& ids,
                           const EventPreparationItemsSettings& settings) {
    for (const std::uint32_t id : ids) {
        // Unset lighting settings filter nothing, and null entries in the list match no id.
        const bool lighting =
            settings.lighting && std::ranges::any_of(*settings.lighting, [id](const auto& entry) {
                return entry && entry->id == id;
            });
        if (!lighting) {
            out.push_back(id);
        }
    }
}

} // namespace

std::vector<std::uint32_t> EventPreparationScreenHelper::GetOpenedItemsIds(IHolidayEventParts& event) {
    const SegmentBalance& segment = Prepared(event);
    // A copy, since the replay below edits it and the segment's own list must stay as prepared.
    std::vector<std::uint32_t> items = segment.StartItemIds;
    const auto removeFirst = [&items](std::uint32_t id) {
        // Removes one occurrence only: an id present twice stays once, and an id not present is
        // ignored.
        if (const auto found = std::ranges::find(items, id); found != items.end()) {
            items.erase(found);
        }
    };
    // Stages apply in turn, hiding before showing: start items 1, 2 and a stage that hides 1 and
    // shows 3 give 2, 3. An id both hidden and shown by one stage therefore ends up present. A
    // cursor of -1 makes the range empty and leaves the start items.
    for (const RewardInfo& stage : StagesIn(segment, 0, LastAwarded(event))) {
        std::ranges::for_each(stage.HideItemIds, removeFirst);
        std::ranges::for_each(stage.FinalHideItemIds, removeFirst);
        items.insert(items.end(), stage.ShowItemIds.begin(), stage.ShowItemIds.end());
    }
    return items;
}

std::vector<std::uint32_t> EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(
    IHolidayEventParts& event, const EventPreparationItemsSettings& itemsSettings) {
    std::vector<std::uint32_t> items;
    AppendWithoutLighting(items, GetOpenedItemsIds(event), itemsSettings);
    // Hide lists of the pending stages are not applied, so items about to vanish stay in the
    // result next to those about to appear.
    for (const RewardInfo& stage : StagesToPlay(event)) {
        AppendWithoutLighting(items, stage.ShowItemIds, itemsSettings);
    }
    return items;
}

std::vector<EventPreparationScreenHelper::EventPreparationAwardedLevelInfo>
EventPreparationScreenHelper::GetNewAwardedLevelsInfo(IHolidayEventParts& event) {
    std::vector<EventPreparationAwardedLevelInfo> infos;
    for (const RewardInfo& stage : StagesToPlay(event)) {
        // The two trailing flags are IsNew and IsLast; IsLast is set below, once the final entry
        // is known.
        infos.push_back({stage.EventProgressTo, stage.Index, stage.HideItemIds, stage.ShowItemIds,
                         stage.FinalHideItemIds, true, false});
    }
    // Calling back() on an empty vector is undefined, hence the test.
    if (!infos.empty()) {
        infos.back().IsLast = true;
    }
    return infos;
}

std::pair<EventPreparationScreenHelper::StepsData, std::int32_t>
EventPreparationScreenHelper::GetDataForLevelsPanel(IHolidayEventParts& event, std::int32_t eventProgress,
                                                    bool isWin, bool needFullProgress) {
    using enum EventPreparationStepState;
    StepsData steps;
    std::int32_t current = 0;
    for (const RewardInfo& stage : Prepared(event).RewardsInfo) {
        EventPreparationStepData step;
        // A stage is complete only when progress has passed its end. For stages 0..2 and 3..5,
        // progress 4 completes the first and makes the second current with "1/3"; progress 5 still
        // gives "2/3", and 6 completes it.
        if (stage.EventProgressTo < eventProgress) {
            step = {Completed, "", 1};
        } else if (eventProgress < stage.EventProgressFrom) {
            step = {Locked, "", 0};
        } else {
            current = stage.Index;
            // At least 1 here, since this branch has From <= eventProgress <= To, so the division
            // below never meets zero.
            const std::int32_t size = stage.EventProgressTo + 1 - stage.EventProgressFrom;
            const std::int32_t done = needFullProgress ? size : eventProgress - stage.EventProgressFrom;
            // A win takes precedence over needFullProgress: the step turns CompletedLast without
            // text. Otherwise needFullProgress shows the current step as full, such as "3/3".
            step = isWin ? EventPreparationStepData{CompletedLast, "", 1}
                         : EventPreparationStepData{Current, Base::Format("{0}/{1}", done, size),
                                                    static_cast<float>(done) / static_cast<float>(size)};
        }
        // Each call makes new objects, so the panel sees every step as changed even when the
        // values are equal.
        steps.push_back(std::make_shared<const EventPreparationStepData>(std::move(step)));
    }
    return {std::move(steps), current};
}

} // namespace Corvane::Tallyrun::Events::Preparation
