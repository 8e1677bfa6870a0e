#pragma once

#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"
#include "events/shared/SessionSavingWrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

// One event's saved progress. While BalanceIndex is 0 the progress lives
// in the root record; any other index redirects it to the entry of
// `variants` under that index (created and saved when first needed). Plain
// setters change the cached record only; the progress setters save.
class EventDataController final : public Shared::SessionSavingWrapper<EventPersistantData> {
public:
    // A byte outside the known states (a newer or damaged file) reads as New.
    PreparationEventState State() {
        const auto state = Record().state;
        return static_cast<std::uint8_t>(state) >
                       static_cast<std::uint8_t>(PreparationEventState::DisappearedFromConfig)
                   ? PreparationEventState::New
                   : state;
    }
    void SetState(PreparationEventState state) { Record().state = state; }
    std::uint32_t StartTime() { return Record().startTime; }
    void SetStartTime(std::uint32_t time) { Record().startTime = time; }
    std::uint32_t FinishTime() { return Record().finishTime; }
    void SetFinishTime(std::uint32_t time) { Record().finishTime = time; }
    std::uint32_t ContentSegment() { return Record().contentSegment; }
    void SetContentSegment(std::uint32_t segment) { Record().contentSegment = segment; }
    bool IsBannerShown() { return Record().isBannerShown; }
    void SetIsBannerShown(bool value) { Record().isBannerShown = value; }
    std::uint32_t OnboardingValue() { return Record().onboardingValue; }
    void SetOnboardingValue(std::uint32_t value) { Record().onboardingValue = value; }
    bool NeedSkipFinishPopup() { return Record().needSkipFinishPopup; }
    void SetNeedSkipFinishPopup(bool value) { Record().needSkipFinishPopup = value; }
    bool IsEventScreenShown() { return Record().isEventScreenShown; }
    void SetIsEventScreenShown(bool value) { Record().isEventScreenShown = value; }
    std::uint32_t VariantIndex() { return Record().variantIndex; }
    void SetVariantIndex(std::uint32_t index) { Record().variantIndex = index; }
    std::uint32_t BalanceIndex() { return Record().balanceIndex; }
    void SetBalanceIndex(std::uint32_t index) { Record().balanceIndex = index; }

    std::string CurrentLevelId();
    float CurrentLevelProgress();
    std::int32_t LastAwardedOnWidgetEventProgress();
    void SetLastAwardedOnWidgetEventProgress(std::int32_t progress);
    LevelsMode GetLevelsMode() { return GetLevelsMode(BalanceIndex()); }
    void SetLevelsMode(LevelsMode mode) { SetLevelsMode(BalanceIndex(), mode); }
    LevelsMode GetLevelsMode(std::uint32_t balanceIndex);
    void SetLevelsMode(std::uint32_t balanceIndex, LevelsMode mode);
    bool GetIsLevelsModeSet() { return GetIsLevelsModeSet(BalanceIndex()); }
    void SetIsLevelsModeSet(bool value) { SetIsLevelsModeSet(BalanceIndex(), value); }
    bool GetIsLevelsModeSet(std::uint32_t balanceIndex);
    void SetIsLevelsModeSet(std::uint32_t balanceIndex, bool value);

    std::uint64_t AdditionalFlags() { return Record().additionalFlags; }
    void SetAdditionalFlags(std::uint64_t flags) { Record().additionalFlags = flags; }
    // The variant entry's memory-only flags; 0 and ignored at index 0.
    std::uint64_t VariantFlags();
    void SetVariantFlags(std::uint64_t flags);

    bool NeedWidgetAnimation();
    void SetNeedWidgetAnimation(bool value);
    bool NeedBadgeOnWidget();
    void SetNeedBadgeOnWidget(bool value);
    bool IsWidgetCompleted() { return Flag(PreparationEventFlags::IsWidgetCompleted); }
    void SetIsWidgetCompleted(bool value) { SetFlag(PreparationEventFlags::IsWidgetCompleted, value); }
    bool IsWin() { return Flag(PreparationEventFlags::IsWin); }
    void SetIsWin(bool value) { SetFlag(PreparationEventFlags::IsWin, value); }
    bool IsBannerHidden() { return Flag(PreparationEventFlags::IsBannerHidden); }
    void SetIsBannerHidden(bool value) { SetFlag(PreparationEventFlags::IsBannerHidden, value); }
    bool IsWidgetShown() { return Flag(PreparationEventFlags::IsWidgetShown); }
    void SetIsWidgetShown(bool value) { SetFlag(PreparationEventFlags::IsWidgetShown, value); }
    bool IsAvatarPromotionPopupShown() { return Flag(PreparationEventFlags::IsAvatarPromotionPopupShown); }
    void SetIsAvatarPromotionPopupShown(bool value) {
        SetFlag(PreparationEventFlags::IsAvatarPromotionPopupShown, value);
    }
    bool IsAvatarRewardPopupShown() { return Flag(PreparationEventFlags::IsAvatarRewardPopupShown); }
    void SetIsAvatarRewardPopupShown(bool value) {
        SetFlag(PreparationEventFlags::IsAvatarRewardPopupShown, value);
    }
    bool IsPromoPopupShown() { return Flag(PreparationEventFlags::IsPromoPopupShown); }
    void SetIsPromoPopupShown(bool value) { SetFlag(PreparationEventFlags::IsPromoPopupShown, value); }
    // Set when the bit is, or once the event has a start time.
    bool IsSegmentSet() { return Flag(PreparationEventFlags::IsSegmentSet) || StartTime() != 0; }
    void SetIsSegmentSet(bool value) { SetFlag(PreparationEventFlags::IsSegmentSet, value); }

    // The entry of that index; a missing one is created and saved.
    EventVariantPersistantData& GetVariantData(std::uint32_t balanceIndex);

    // Records of older versions kept the level by its id: a root progress of
    // -1 is converted through the segment's levels (0 without them) and saved.
    std::int32_t GetEventProgress(const SegmentBalance* segment);
    std::int32_t GetLastAwardedEventProgress(const SegmentBalance* segment);
    void SetEventProgress(std::int32_t eventProgress, std::string levelId, float levelProgress);
    void SetLevelProgress(std::int32_t eventProgress, std::string levelId, float levelProgress) {
        SetEventProgress(eventProgress, std::move(levelId), levelProgress);
    }
    void SetLastAwardedEventProgress(std::int32_t eventProgress);

protected:
    std::shared_ptr<EventPersistantData> Create() override;
    // Strings and collections have no null form here: nothing to fill in.
    void ValidateData(EventPersistantData&) override {}

private:
    bool Flag(std::uint64_t bit) { return (AdditionalFlags() & bit) != 0; }
    void SetFlag(std::uint64_t bit, bool value);
    // The variant entry of the balance in force, or none at index 0.
    EventVariantPersistantData* Variant();
};

} // namespace Corvane::Tallyrun::Events::Preparation
