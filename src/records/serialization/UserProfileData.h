/*
 * Describes the player's saved profile: settings, booster counts, onboarding progress, level
 * totals and migration flags in one flat struct. The traits below pair each member with a stored
 * index, and those indexes, not the order of the members, identify the values in a save.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::UserData {

// The player's profile and settings, saved under "save/profile.bin". Every field
// starts false or 0; the owner sets the first-run values.
struct UserProfileData {
    bool IsSound{};
    bool HasReceivedZendeskMessages{};
    bool IsAutoLock{};
    bool IsVibration{};
    std::int64_t LastShowInterBinary{};
    std::int32_t TotalStartedLevels{};
    std::int32_t TotalFinishedWinLevels{};
    bool FirstSessionFieldWasApplied{};
    std::int32_t Hints{};
    std::int32_t Hammers{};
    bool WasHammerUsed{};
    std::int32_t AddButtonOnboarding{};
    std::int32_t AddOnboardingSessionNumber{};
    bool IsTutorialComplete{};
    std::int32_t TotalFinishedLevelsDefault{};
    std::int32_t Shuffles{};
    bool WasShuffleUsed{};
    bool IsShuffleOnboardingFinished{};
    std::int32_t Collapses{};
    bool WasCollapseUsed{};
    bool IsCollapseOnboardingFinished{};
    bool IsBoardPreviewOnboardingPopupFinished{};
    std::int32_t BoardPreviewOnboardingPopoverAttempts{};
    // Stored under index 101, apart from TotalFinishedWinLevels at 11 and
    // TotalFinishedLevelsDefault at 19; the three are separate values and nothing here keeps them
    // in step.
    std::int32_t TotalFinishedLevels{};
    bool IsLiveOpsMigrated{};
    bool IsSlowPlayer{};
    // An unsigned byte: adding 1 to 255 gives 0, so code that counts on past that has to stop or
    // reset it first.
    std::uint8_t CountClearsForAverage{};
    float AverageSecondOnMatchInClears{};
    std::int32_t LevelAttempt{};
    bool IsMigratedLevelAttempt{};

    // Compares every member, the float average included, so a profile whose average is NaN is not
    // equal even to itself.
    friend bool operator==(const UserProfileData&, const UserProfileData&) = default;
};

} // namespace Corvane::Tallyrun::UserData

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::UserData::UserProfileData> {
    using Record = Corvane::Tallyrun::UserData::UserProfileData;
    static constexpr std::string_view Name = "UserProfileData";
    static constexpr std::uint8_t ClassId = 5;
    // The indexes have gaps: 5 is followed by 10, 19 by 27, 34 by 101 and 101 by 104. Keep them
    // when editing, since renumbering would part saved values from their members. A new member
    // needs a line here too, with an index not yet in the list, or it returns to its default after
    // a load.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::IsSound), Field(2, &Record::HasReceivedZendeskMessages),
        Field(3, &Record::IsAutoLock), Field(4, &Record::IsVibration), Field(5, &Record::LastShowInterBinary),
        Field(10, &Record::TotalStartedLevels), Field(11, &Record::TotalFinishedWinLevels),
        Field(12, &Record::FirstSessionFieldWasApplied), Field(13, &Record::Hints),
        Field(14, &Record::Hammers), Field(15, &Record::WasHammerUsed),
        Field(16, &Record::AddButtonOnboarding), Field(17, &Record::AddOnboardingSessionNumber),
        Field(18, &Record::IsTutorialComplete), Field(19, &Record::TotalFinishedLevelsDefault),
        Field(27, &Record::Shuffles), Field(28, &Record::WasShuffleUsed),
        Field(29, &Record::IsShuffleOnboardingFinished), Field(30, &Record::Collapses),
        Field(31, &Record::WasCollapseUsed), Field(32, &Record::IsCollapseOnboardingFinished),
        Field(33, &Record::IsBoardPreviewOnboardingPopupFinished),
        Field(34, &Record::BoardPreviewOnboardingPopoverAttempts), Field(101, &Record::TotalFinishedLevels),
        Field(104, &Record::IsLiveOpsMigrated), Field(105, &Record::IsSlowPlayer),
        Field(106, &Record::CountClearsForAverage), Field(107, &Record::AverageSecondOnMatchInClears),
        Field(108, &Record::LevelAttempt), Field(109, &Record::IsMigratedLevelAttempt));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::UserData::UserProfileData> : Container<5> {
};
