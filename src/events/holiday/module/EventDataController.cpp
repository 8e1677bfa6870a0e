/*
 * Reads and writes one event's progress, choosing on each call between the root record and a
 * variant entry. Variant() makes that choice from BalanceIndex(), so a new index changes where
 * later reads and writes go but moves no data. The overloads that take an index choose by their
 * argument instead. GetEventProgress and GetLastAwardedEventProgress also turn stored level ids
 * into numbers, for which the caller has to supply the segment.
 */
#include "events/holiday/module/EventDataController.h"

#include "events/holiday/module/HolidayBalance.h"

namespace Corvane::Tallyrun::Events::Preparation {

std::shared_ptr<EventPersistantData> EventDataController::Create() {
    return std::make_shared<EventPersistantData>();
}

// Goes through GetVariantData, so even a plain getter can add an entry and save when the index in
// force has none yet. Null means that the caller must use the root record.
EventVariantPersistantData* EventDataController::Variant() {
    const std::uint32_t index = BalanceIndex();
    return index == 0 ? nullptr : &GetVariantData(index);
}

EventVariantPersistantData& EventDataController::GetVariantData(std::uint32_t balanceIndex) {
    auto& variants = Record().variants;
    // The entry is added before the lookup below, so the result of Find can be dereferenced
    // without a check.
    if (!variants.ContainsKey(balanceIndex)) {
        variants.Add(balanceIndex, EventVariantPersistantData{});
        Save();
    }
    return *variants.Find(balanceIndex);
}

std::string EventDataController::CurrentLevelId() {
    const auto* variant = Variant();
    return variant ? variant->currentLevelId : Record().currentLevelId;
}

float EventDataController::CurrentLevelProgress() {
    const auto* variant = Variant();
    return variant ? variant->currentLevelProgress : Record().currentLevelProgress;
}

std::int32_t EventDataController::LastAwardedOnWidgetEventProgress() {
    const auto* variant = Variant();
    return variant ? variant->lastAwardedOnWidgetEventProgress : Record().lastAwardedOnWidgetEventProgress;
}

void EventDataController::SetLastAwardedOnWidgetEventProgress(std::int32_t progress) {
    auto* variant = Variant();
    (variant ? variant->lastAwardedOnWidgetEventProgress : Record().lastAwardedOnWidgetEventProgress) =
        progress;
}

// The index need not be the one in force: with BalanceIndex() at 2, asking for 3 reads entry 3 and
// creates it if it is missing.
LevelsMode EventDataController::GetLevelsMode(std::uint32_t balanceIndex) {
    return balanceIndex == 0 ? Record().levelsMode : GetVariantData(balanceIndex).levelsMode;
}

void EventDataController::SetLevelsMode(std::uint32_t balanceIndex, LevelsMode mode) {
    (balanceIndex == 0 ? Record().levelsMode : GetVariantData(balanceIndex).levelsMode) = mode;
}

bool EventDataController::GetIsLevelsModeSet(std::uint32_t balanceIndex) {
    return balanceIndex == 0 ? Record().isLevelsModeSet : GetVariantData(balanceIndex).isLevelsModeSet;
}

void EventDataController::SetIsLevelsModeSet(std::uint32_t balanceIndex, bool value) {
    (balanceIndex == 0 ? Record().isLevelsModeSet : GetVariantData(balanceIndex).isLevelsModeSet) = value;
}

std::uint64_t EventDataController::VariantFlags() {
    const auto* variant = Variant();
    return variant ? variant->flags : 0;
}

void EventDataController::SetVariantFlags(std::uint64_t flags) {
    if (auto* variant = Variant()) {
        variant->flags = flags;
    }
}

// The bit is a mask, not a position. With flags 5 and bit 2, true gives 7; from 7, false gives 5
// again. Other bits keep their values.
void EventDataController::SetFlag(std::uint64_t bit, bool value) {
    SetAdditionalFlags(value ? AdditionalFlags() | bit : AdditionalFlags() & ~bit);
}

bool EventDataController::NeedWidgetAnimation() {
    return Variant() ? (VariantFlags() & PreparationEventVariantFlags::NeedWidgetAnimation) != 0
                     : Flag(PreparationEventFlags::NeedWidgetAnimation);
}

void EventDataController::SetNeedWidgetAnimation(bool value) {
    // The two branches use bits of different flag sets, which must not be mixed. The branch is
    // also needed because SetVariantFlags does nothing at index 0.
    if (Variant()) {
        const std::uint64_t bit = PreparationEventVariantFlags::NeedWidgetAnimation;
        SetVariantFlags(value ? VariantFlags() | bit : VariantFlags() & ~bit);
    } else {
        SetFlag(PreparationEventFlags::NeedWidgetAnimation, value);
    }
}

bool EventDataController::NeedBadgeOnWidget() {
    return Variant() ? (VariantFlags() & PreparationEventVariantFlags::NeedBadgeOnWidget) != 0
                     : Flag(PreparationEventFlags::NeedBadgeOnWidget);
}

void EventDataController::SetNeedBadgeOnWidget(bool value) {
    if (Variant()) {
        const std::uint64_t bit = PreparationEventVariantFlags::NeedBadgeOnWidget;
        SetVariantFlags(value ? VariantFlags() | bit : VariantFlags() & ~bit);
    } else {
        SetFlag(PreparationEventFlags::NeedBadgeOnWidget, value);
    }
}

std::int32_t EventDataController::GetEventProgress(const SegmentBalance* segment) {
    // Variant entries are returned as stored, since the conversion below applies to the root
    // record alone.
    if (const auto* variant = Variant()) {
        return variant->eventProgress;
    }
    EventPersistantData& record = Record();
    if (record.eventProgress == -1) {
        // Without a segment or a level id the progress becomes 0 and is saved, so the -1 is gone
        // and a later call with a segment converts nothing. The segment therefore has to be there
        // on the first call.
        if (segment != nullptr && !record.currentLevelId.empty()) {
            record.eventProgress = HolidayBalance::GetLevelIndexById(*segment, record.currentLevelId);
        } else {
            record.eventProgress = 0;
            record.currentLevelProgress = 0;
        }
        Save();
    }
    return record.eventProgress;
}

std::int32_t EventDataController::GetLastAwardedEventProgress(const SegmentBalance* segment) {
    if (const auto* variant = Variant()) {
        return variant->lastAwardedEventProgress;
    }
    EventPersistantData& record = Record();
    // Unlike GetEventProgress, a missing segment or an empty id leaves the -1 in place and returns
    // it, so a later call with a segment can still convert. If the lookup gives 4, then 4 is saved
    // and later calls return it without a lookup.
    if (segment != nullptr && record.lastAwardedEventProgress == -1 && !record.lastAwardedLevelId.empty()) {
        record.lastAwardedEventProgress =
            HolidayBalance::GetLevelIndexById(*segment, record.lastAwardedLevelId);
        Save();
    }
    return record.lastAwardedEventProgress;
}

// The number, the id and the level progress are changed together and saved once, after the last of
// them, so that this save holds a matching set.
void EventDataController::SetEventProgress(std::int32_t eventProgress, std::string levelId,
                                           float levelProgress) {
    if (auto* variant = Variant()) {
        variant->eventProgress = eventProgress;
        variant->currentLevelId = std::move(levelId);
        variant->currentLevelProgress = levelProgress;
    } else {
        EventPersistantData& record = Record();
        record.eventProgress = eventProgress;
        record.currentLevelId = std::move(levelId);
        record.currentLevelProgress = levelProgress;
    }
    Save();
}

void EventDataController::SetLastAwardedEventProgress(std::int32_t eventProgress) {
    auto* variant = Variant();
    (variant ? variant->lastAwardedEventProgress : Record().lastAwardedEventProgress) = eventProgress;
    Save();
}

} // namespace Corvane::Tallyrun::Events::Preparation
