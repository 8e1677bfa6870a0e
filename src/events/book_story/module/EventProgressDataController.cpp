/*
 * Keeps an event's progress per balance index and makes sure that index 0 has an entry, whether
 * the record is new or loaded.
 */
#include "events/book_story/module/EventProgressDataController.h"

namespace Corvane::Tallyrun::Events::BookStory {

std::shared_ptr<EventProgressModel> EventProgressDataController::Create() {
    auto record = std::make_shared<EventProgressModel>();
    ValidateData(*record);
    return record;
}

void EventProgressDataController::ValidateData(EventProgressModel& record) {
    // An existing entry 0 is left alone, so its later progress is not overwritten by the record's
    // top-level fields.
    if (record.VariantProgress.Find(0) != nullptr) {
        return;
    }
    // A record with stage 2, chapter 3 and no variant 0 gets an entry 0 with the same stage and
    // chapter.
    record.VariantProgress.Add(
        0, EventProgressVariantModel{record.CurrentLevelProgress, record.CurrentLevelId, record.CurrentStage,
                                     record.CurrentChapter, record.LastAwardedLevelIndex, record.Flags, -1});
}

void EventProgressDataController::SetNeedWidgetBadge(bool value) {
    if (NeedWidgetBadge() == value) {
        return;
    }
    // Reached only when the badge changes, so repeating a value does not restart the animation
    // mark.
    SetNeedWidgetBadgeAnimation(value);
    SetFlag(BookStoryEventDataFlags::NeedWidgetBadge, value);
}

EventProgressVariantModel& EventProgressDataController::GetVariantProgress(std::uint32_t balanceIndex) {
    auto& variants = Record().VariantProgress;
    if (EventProgressVariantModel* found = variants.Find(balanceIndex)) {
        return *found;
    }
    variants.Add(balanceIndex, EventProgressVariantModel{});
    Save();
    // Looks the entry up again to return the stored one, not the temporary. The caller's edits to
    // it are not saved here.
    return *Record().VariantProgress.Find(balanceIndex);
}

} // namespace Corvane::Tallyrun::Events::BookStory
