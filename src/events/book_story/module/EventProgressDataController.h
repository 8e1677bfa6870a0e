#pragma once

#include "events/book_story/records/EventProgressModel.h"
#include "events/shared/SessionSavingWrapper.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::BookStory {

// One event's saved progress. The named setters write at once, only when
// the value changes; the event's progress controller reads and sets the
// other fields on Record() and calls Save() itself. A record without an
// entry 0 in VariantProgress (written before variants existed) gains one,
// made from its own progress fields, when it is read; that reaches the disk
// with the next write.
class EventProgressDataController final : public Shared::SessionSavingWrapper<EventProgressModel> {
public:
    bool IsBannerShown() { return Record().IsBannerShown; }
    void SetIsBannerShown(bool value) { SetIfChanged(&EventProgressModel::IsBannerShown, value); }
    std::uint32_t OnboardingValue() { return Record().OnboardingValue; }
    void SetOnboardingValue(std::uint32_t value) {
        SetIfChanged(&EventProgressModel::OnboardingValue, value);
    }
    bool IsDisappearedFromConfig() { return Record().IsDisappearedFromConfig; }
    void SetIsDisappearedFromConfig(bool value) {
        SetIfChanged(&EventProgressModel::IsDisappearedFromConfig, value);
    }
    bool IsFinishPopupShown() { return Record().IsFinishPopupShown; }
    void SetIsFinishPopupShown(bool value) { SetIfChanged(&EventProgressModel::IsFinishPopupShown, value); }
    bool IsWinPopupShown() { return Record().IsWinPopupShown; }
    void SetIsWinPopupShown(bool value) { SetIfChanged(&EventProgressModel::IsWinPopupShown, value); }
    bool IsEventScreenShown() { return Record().IsEventScreenShown; }
    void SetIsEventScreenShown(bool value) { SetIfChanged(&EventProgressModel::IsEventScreenShown, value); }

    std::uint64_t Flags() { return Record().Flags; }
    void SetFlags(std::uint64_t flags) { SetIfChanged(&EventProgressModel::Flags, flags); }
    bool IsWidgetShown() { return Flag(BookStoryEventDataFlags::IsWidgetShown); }
    void SetIsWidgetShown(bool value) { SetFlag(BookStoryEventDataFlags::IsWidgetShown, value); }
    bool NeedWidgetAnimation() { return Flag(BookStoryEventDataFlags::NeedWidgetAnimation); }
    void SetNeedWidgetAnimation(bool value) { SetFlag(BookStoryEventDataFlags::NeedWidgetAnimation, value); }
    bool NeedWidgetBadge() { return Flag(BookStoryEventDataFlags::NeedWidgetBadge); }
    // A change also sets NeedWidgetBadgeAnimation to the same value, first.
    void SetNeedWidgetBadge(bool value);
    bool NeedWidgetBadgeAnimation() { return Flag(BookStoryEventDataFlags::NeedWidgetBadgeAnimation); }
    void SetNeedWidgetBadgeAnimation(bool value) {
        SetFlag(BookStoryEventDataFlags::NeedWidgetBadgeAnimation, value);
    }
    bool IsAvatarPromotionPopupShown() { return Flag(BookStoryEventDataFlags::IsAvatarPromotionPopupShown); }
    void SetIsAvatarPromotionPopupShown(bool value) {
        SetFlag(BookStoryEventDataFlags::IsAvatarPromotionPopupShown, value);
    }
    bool IsAvatarRewardPopupShown() { return Flag(BookStoryEventDataFlags::IsAvatarRewardPopupShown); }
    void SetIsAvatarRewardPopupShown(bool value) {
        SetFlag(BookStoryEventDataFlags::IsAvatarRewardPopupShown, value);
    }
    bool IsPromoPopupShown() { return Flag(BookStoryEventDataFlags::IsPromoPopupShown); }
    void SetIsPromoPopupShown(bool value) { SetFlag(BookStoryEventDataFlags::IsPromoPopupShown, value); }

    // The entry of that balance index; a missing one is created and written.
    // The reference lasts until the next entry is made.
    EventProgressVariantModel& GetVariantProgress(std::uint32_t balanceIndex);

protected:
    std::shared_ptr<EventProgressModel> Create() override;
    void ValidateData(EventProgressModel& record) override;

private:
    template <class V> void SetIfChanged(V EventProgressModel::*field, V value) {
        if (Record().*field != value) {
            Record().*field = value;
            Save();
        }
    }
    bool Flag(std::uint64_t bit) { return (Flags() & bit) != 0; }
    void SetFlag(std::uint64_t bit, bool value) { SetFlags(value ? Flags() | bit : Flags() & ~bit); }
};

} // namespace Corvane::Tallyrun::Events::BookStory
