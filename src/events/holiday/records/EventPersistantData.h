/*
 * Holds the saved progress of one event and describes how it is written to its file. The root
 * record keeps the event-wide state and the progress for balance index 0, while progress for other
 * indexes sits in a dictionary of smaller records inside it. The traits at the end tie each saved
 * member to a field number, so a member missing from them lives in memory only. Files already on
 * disk depend on those numbers and on the flag bits.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

// The state of one event, the file named after its id in "events".
namespace Corvane::Tallyrun::Events::Preparation {

// Saved as field 1 of the event record, so a value once given has to keep its meaning for existing
// files.
enum class PreparationEventState : std::uint8_t {
    New = 0,
    Wait = 1,
    Active = 2,
    Completed = 3,
    Finished = 4,
    FullyFinished = 5,
    DisappearedFromConfig = 6,
};

// Shared by the event record, its variants and EventBalance, all of which save it; a changed value
// would affect all three.
enum class LevelsMode : std::uint8_t { Default = 0, AnyLevel = 1, ScorePoints = 2 };

// Bits of EventPersistantData::additionalFlags. 32 to 512 are spare.
namespace PreparationEventFlags {
// Each flag is one bit, combined with | and tested with &: IsWin and IsBannerHidden together are 8
// + 16 = 24.
inline constexpr std::uint64_t NeedWidgetAnimation = 1;
inline constexpr std::uint64_t IsWidgetCompleted = 2;
inline constexpr std::uint64_t NeedBadgeOnWidget = 4;
inline constexpr std::uint64_t IsWin = 8;
inline constexpr std::uint64_t IsBannerHidden = 16;
inline constexpr std::uint64_t IsWidgetShown = 1024;
inline constexpr std::uint64_t IsSegmentSet = 2048;
inline constexpr std::uint64_t IsAvatarPromotionPopupShown = 4096;
inline constexpr std::uint64_t IsAvatarRewardPopupShown = 8192;
inline constexpr std::uint64_t IsPromoPopupShown = 16384;
} // namespace PreparationEventFlags

// Bits of EventVariantPersistantData::flags.
namespace PreparationEventVariantFlags {
// These bits are not interchangeable with the event's own: NeedBadgeOnWidget is 2 here but 4
// there, where 2 means IsWidgetCompleted.
inline constexpr std::uint64_t NeedWidgetAnimation = 1;
inline constexpr std::uint64_t NeedBadgeOnWidget = 2;
} // namespace PreparationEventVariantFlags

// The progress of one balance index other than 0.
struct EventVariantPersistantData {
    std::string currentLevelId;
    std::int32_t eventProgress = 0; // 0 here, not -1 as in the root record
    // Starts one below eventProgress, so the two differ in a fresh variant, whereas in a fresh
    // root record both are -1.
    std::int32_t lastAwardedEventProgress = -1;
    float currentLevelProgress = 0;
    std::int32_t lastAwardedOnWidgetEventProgress = -1;
    LevelsMode levelsMode = LevelsMode::Default;
    // Tells a mode set to Default from one never set, which levelsMode alone cannot do because it
    // starts at Default.
    bool isLevelsModeSet = false;
    // Memory only: never written, so 0 after every read (a widget animation
    // pending at a restart is skipped).
    std::uint64_t flags = 0;

    // Compares flags too, although they are not saved: a variant with flags 1 is not equal to its
    // copy read back from disk, where they are 0.
    friend bool operator==(const EventVariantPersistantData&, const EventVariantPersistantData&) = default;
};

struct EventPersistantData {
    PreparationEventState state = PreparationEventState::New;
    std::uint32_t startTime = 0;
    std::uint32_t finishTime = 0;
    bool isBannerShown = false;
    float currentLevelProgress = 0;
    std::string currentLevelId;
    std::string lastAwardedLevelId; // older versions' form, read only to convert it
    std::uint32_t contentSegment = 0;
    std::uint32_t onboardingValue = 0;
    bool needSkipFinishPopup = false;
    bool isEventScreenShown = false;
    std::int32_t eventProgress = -1; // -1: not yet set
    std::int32_t lastAwardedEventProgress = -1;
    std::uint64_t additionalFlags = 0;                      // PreparationEventFlags
    Serialization::List<std::uint32_t> vipModeItemsIndices; // kept, unused
    std::uint32_t variantIndex = 0;
    std::uint32_t balanceIndex = 0; // 0: progress in this record, else in variants[balanceIndex]
    // Keyed by balance index: with balanceIndex 2 the progress is variants[2].eventProgress, and
    // the root eventProgress still belongs to index 0.
    Serialization::Dictionary<std::uint32_t, EventVariantPersistantData> variants;
    std::int32_t lastAwardedOnWidgetEventProgress = -1;
    LevelsMode levelsMode = LevelsMode::Default;
    bool isLevelsModeSet = false;

    // Includes the variants, and through them their unsaved flags, so two records can differ here
    // and still have the same saved fields.
    friend bool operator==(const EventPersistantData&, const EventPersistantData&) = default;
};

} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Serialization {

template <> struct RecordTraits<Tallyrun::Events::Preparation::EventPersistantData> {
    using Record = Tallyrun::Events::Preparation::EventPersistantData;
    static constexpr std::string_view Name = "EventPersistantData";
    static constexpr std::uint8_t ClassId = 3;
    // The number, not the place in the list, goes with the member. A new member needs a number not
    // used here, such as 22; reusing one would make older files load into the wrong member.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::state), Field(2, &Record::startTime), Field(3, &Record::finishTime),
                  Field(4, &Record::isBannerShown), Field(5, &Record::currentLevelProgress),
                  Field(6, &Record::currentLevelId), Field(7, &Record::lastAwardedLevelId),
                  Field(8, &Record::contentSegment), Field(9, &Record::onboardingValue),
                  Field(10, &Record::needSkipFinishPopup), Field(11, &Record::isEventScreenShown),
                  Field(12, &Record::eventProgress), Field(13, &Record::lastAwardedEventProgress),
                  Field(14, &Record::additionalFlags), Field(15, &Record::vipModeItemsIndices),
                  Field(16, &Record::variantIndex), Field(17, &Record::balanceIndex),
                  Field(18, &Record::variants), Field(19, &Record::lastAwardedOnWidgetEventProgress),
                  Field(20, &Record::levelsMode), Field(21, &Record::isLevelsModeSet));
};

template <> struct RecordTraits<Tallyrun::Events::Preparation::EventVariantPersistantData> {
    using Record = Tallyrun::Events::Preparation::EventVariantPersistantData;
    static constexpr std::string_view Name = "EventVariantPersistantData";
    // EventPackagesPersistantData has class id 5 as well, so the id alone does not tell record
    // types apart.
    static constexpr std::uint8_t ClassId = 5;
    // Number 2 is not used, so the numbers run one ahead of the list from eventProgress on.
    static constexpr auto Fields =
        FieldList(Field(1, &Record::currentLevelId), Field(3, &Record::eventProgress),
                  Field(4, &Record::lastAwardedEventProgress), Field(5, &Record::currentLevelProgress),
                  Field(6, &Record::lastAwardedOnWidgetEventProgress), Field(7, &Record::levelsMode),
                  Field(8, &Record::isLevelsModeSet));
};

// Repeats the event record's class id, 3. The variant record has no such entry here, as it is
// saved inside the event record through field 18.
template <>
struct ContainerTraits<Tallyrun::Events::Preparation::EventPersistantData>
    : Container<3, RecordProfile::ValueForm> {};

} // namespace Corvane::Serialization
