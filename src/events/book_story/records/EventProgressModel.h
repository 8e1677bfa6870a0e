/*
 * Holds the saved state of one event and the tables that tell the serializer how to store it.
 * Event-wide state sits in the outer record, while progress through a balance sits in
 * VariantProgress, one entry for each balance index. The traits at the end give the stored members
 * their field indexes.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// The state of one event, the file named after its id in "events".
namespace Corvane::Tallyrun::Events::BookStory {

// Saved as a number, here and in CachedEventModel::State, so renumbering a value would change what
// existing files mean.
enum class BookStoryEventState : std::uint8_t {
    New = 0,
    Wait = 1,
    Active = 2,
    Completed = 3,
    Finished = 4,
    Disappeared = 5,
    DisappearedFromConfig = 6,
};

// Bits of EventProgressModel::Flags (and of each variant entry's Flags).
namespace BookStoryEventDataFlags {
// Single bits, to be combined with `|`: IsWidgetShown and NeedWidgetBadge together are 1 + 4 = 5.
// The next free bit is 128.
inline constexpr std::uint64_t IsWidgetShown = 1;
inline constexpr std::uint64_t NeedWidgetAnimation = 2;
inline constexpr std::uint64_t NeedWidgetBadge = 4;
inline constexpr std::uint64_t NeedWidgetBadgeAnimation = 8;
inline constexpr std::uint64_t IsAvatarPromotionPopupShown = 16;
inline constexpr std::uint64_t IsAvatarRewardPopupShown = 32;
inline constexpr std::uint64_t IsPromoPopupShown = 64;
} // namespace BookStoryEventDataFlags

// The progress through one balance (the key of its entry is the balance index).
struct EventProgressVariantModel {
    float CurrentLevelProgress = 0.0F;
    std::string CurrentLevelId;
    // Stage and chapter start at 1, like the numbering in LevelBalance.
    std::uint32_t CurrentStage = 1;
    std::uint8_t CurrentChapter = 1;
    // Starts below 0 because level indexes count from 0, so a 0 here would already name the first
    // level.
    std::int32_t LastAwardedLevelIndex = -1;
    std::uint64_t Flags = 0;
    // Check for -1 before using it as an unsigned index: as a uint32_t it turns into 4294967295.
    std::int32_t CurrentLevelIndex = -1; // in the segment; -1 until set

    // Progress is compared as an exact float, so a NaN makes an entry unequal even to itself.
    friend bool operator==(const EventProgressVariantModel&, const EventProgressVariantModel&) = default;
};

struct EventProgressModel {
    BookStoryEventState State = BookStoryEventState::New;
    std::uint32_t StartTime = 0;  // unix seconds
    // Both times are unsigned, so compare them before subtracting: 100 - 160 gives 4294967236, not
    // -60.
    std::uint32_t FinishTime = 0; // unix seconds
    // Fields 4 to 8: the progress of versions without variants, read only
    // to make entry 0 of VariantProgress when a file has none.
    float CurrentLevelProgress = 0.0F;
    std::string CurrentLevelId;
    // The defaults of fields 4 to 8 equal those of EventProgressVariantModel, so untouched old
    // fields carry the same values as a fresh entry. That entry's CurrentLevelIndex has no
    // counterpart among them.
    std::uint32_t CurrentStage = 1;
    std::uint8_t CurrentChapter = 1;
    std::int32_t LastAwardedLevelIndex = -1;
    std::uint32_t ContentSegment = 0;
    std::uint32_t OnboardingValue = 0;
    bool IsBannerShown = false;
    // Stored apart from State, as is IsCompleted; nothing in this struct keeps the flags and the
    // state in step.
    bool IsDisappearedFromConfig = false;
    bool IsFinishPopupShown = false;
    bool IsWinPopupShown = false;
    bool IsCompleted = false;
    bool IsEventScreenShown = false;
    bool WasSegmentSet = false;
    std::uint64_t Flags = 0; // BookStoryEventDataFlags
    std::uint32_t VariantIndex = 0;
    std::uint32_t BalanceIndex = 0;
    // Empty by default, so a lookup by BalanceIndex can find no entry even when the index is 0.
    Serialization::Dictionary<std::uint32_t, EventProgressVariantModel> VariantProgress;

    friend bool operator==(const EventProgressModel&, const EventProgressModel&) = default;
};

} // namespace Corvane::Tallyrun::Events::BookStory

namespace Corvane::Serialization {

// A member without a Field here is not stored. Indexes 1 to 21 are taken, so a new member gets 22.
template <> struct RecordTraits<Tallyrun::Events::BookStory::EventProgressModel> {
    using Record = Tallyrun::Events::BookStory::EventProgressModel;
    static constexpr std::string_view Name = "EventProgressModel";
    // The same number as DataModel::EventProgressModelClassId, written out here, so the two have
    // to change together.
    static constexpr std::uint8_t ClassId = 3;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::State), Field(2, &Record::StartTime), Field(3, &Record::FinishTime),
                  Field(4, &Record::CurrentLevelProgress), Field(5, &Record::CurrentLevelId),
                  Field(6, &Record::CurrentStage), Field(7, &Record::CurrentChapter),
                  Field(8, &Record::LastAwardedLevelIndex), Field(9, &Record::ContentSegment),
                  Field(10, &Record::OnboardingValue), Field(11, &Record::IsBannerShown),
                  Field(12, &Record::IsDisappearedFromConfig), Field(13, &Record::IsFinishPopupShown),
                  Field(14, &Record::IsWinPopupShown), Field(15, &Record::IsCompleted),
                  Field(16, &Record::IsEventScreenShown), Field(17, &Record::WasSegmentSet),
                  Field(18, &Record::Flags), Field(19, &Record::VariantIndex),
                  Field(20, &Record::BalanceIndex), Field(21, &Record::VariantProgress));
};

// Indexes belong to their own record: CurrentLevelProgress is 1 here but 4 in EventProgressModel.
template <> struct RecordTraits<Tallyrun::Events::BookStory::EventProgressVariantModel> {
    using Record = Tallyrun::Events::BookStory::EventProgressVariantModel;
    static constexpr std::string_view Name = "EventProgressVariantModel";
    static constexpr std::uint8_t ClassId = 14;
    static constexpr auto Fields =
        FieldList(Field(1, &Record::CurrentLevelProgress), Field(2, &Record::CurrentLevelId),
                  Field(3, &Record::CurrentStage), Field(4, &Record::CurrentChapter),
                  Field(5, &Record::LastAwardedLevelIndex), Field(6, &Record::Flags),
                  Field(7, &Record::CurrentLevelIndex));
};

// Only the outer record has a container; variant entries are stored inside its dictionary.
template <>
struct ContainerTraits<Tallyrun::Events::BookStory::EventProgressModel>
    : Container<3, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
