/*
 * Collects developer switches and values in one flat record and maps each member to a fixed index.
 * Nothing here links them: a switch such as OverrideShuffleSettings and the values beside it are
 * stored separately, and what a combination means is up to the code that reads the record. Several
 * members start at something other than zero, so a fresh record differs from a zero-filled one.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::UserData {

// The developer overrides, saved under "save/develop_profile.bin".
struct DevelopProfileData {
    std::int32_t DebugRemoveMode{};
    bool IsCustomDcEnabled{};
    bool IsCustomLoEnabled{};
    bool IsHammerForced{};
    bool ShowPairs{};
    bool FirstSessionForced{};
    // Starts true, unlike the switches next to it. DevelopProfileData{} applies this default,
    // while clearing the members by hand to zero would lose it.
    bool FirstSessionSeed = true;
    bool IsShuffleForced{};
    bool OverrideShuffleSettings{};
    std::int32_t ShuffleAddPairsMin{};
    std::int32_t ShuffleAddPairsMax{};
    bool IsFreeShuffles{};
    std::int32_t ShuffleStartCount{};
    std::int32_t ShuffleCoinsPrice{};
    std::int32_t ShuffleRewardCount{};
    // The collapse group below starts with the same 0.5 but with ease 27 instead of 3, so the two
    // sets of defaults are not interchangeable.
    float ShuffleAnimTime = 0.5f;
    std::int32_t ShuffleAnimEase = 3;
    bool ShuffleDisableBackground = true;
    bool IsCollapseForced{};
    bool IsFreeCollapses{};
    bool OverrideCollapseSettings{};
    std::int32_t CollapseStartCount{};
    std::int32_t CollapseCoinsPrice{};
    std::int32_t CollapseRewardCount{};
    float CollapseAnimTime = 0.5f;
    std::int32_t CollapseAnimEase = 27;
    bool OverrideStartConditions{};
    // Kept apart from OverrideStartConditions, so turning that switch off does not clear the text.
    std::string StartConditionsConfig;
    bool IsRestartForced{};
    bool IsRuntimeDebugEnabled = true;
    bool IsMyPetsFastAnimations{};
    std::uint8_t LiveOpsSegmentOverride{};
    std::uint8_t HintNoPairType{};
    bool NewHintEnabled{};
    std::uint8_t NewHintButtonType{};
    bool SegmentationOnMatchEnabled{};
    std::uint8_t CountClearsForSegmentation{};
    // A byte holds at most 255, so 300 would wrap to 44. The same width limits
    // CountClearsForSegmentation above.
    std::uint8_t ThresholdSecondsForSegmentation{};
    bool IsInteractionMatchEnabled{};
    std::int32_t DelayInteractionOnMatch{};
    bool IsOverrideSlowPlayer{};
    bool IsSlowPlayerInDev{};

    // Compares all 42 members, the two floats exactly: 0.5 and 0.5001 make records differ, and a
    // NaN makes a record unequal even to itself.
    friend bool operator==(const DevelopProfileData&, const DevelopProfileData&) = default;
};

} // namespace Corvane::Tallyrun::UserData

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::UserData::DevelopProfileData> {
    using Record = Corvane::Tallyrun::UserData::DevelopProfileData;
    static constexpr std::string_view Name = "DevelopProfileData";
    static constexpr std::uint8_t ClassId = 6;
    // The indexes run 1, 20, 21, 28, 37 to 39, 46 to 64 and 66 to 81. An index, not a position,
    // identifies a member, so the gaps are harmless, while renumbering to close them would make
    // existing saves miss or misplace values. A new member is best given a number above 81, since
    // one from a gap may occur in older data.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::DebugRemoveMode), Field(20, &Record::IsCustomDcEnabled),
        Field(21, &Record::IsCustomLoEnabled), Field(28, &Record::IsHammerForced),
        Field(37, &Record::ShowPairs), Field(38, &Record::FirstSessionForced),
        Field(39, &Record::FirstSessionSeed), Field(46, &Record::IsShuffleForced),
        Field(47, &Record::OverrideShuffleSettings), Field(48, &Record::ShuffleAddPairsMin),
        Field(49, &Record::ShuffleAddPairsMax), Field(50, &Record::IsFreeShuffles),
        Field(51, &Record::ShuffleStartCount), Field(52, &Record::ShuffleCoinsPrice),
        Field(53, &Record::ShuffleRewardCount), Field(54, &Record::ShuffleAnimTime),
        Field(55, &Record::ShuffleAnimEase), Field(56, &Record::ShuffleDisableBackground),
        Field(57, &Record::IsCollapseForced), Field(58, &Record::IsFreeCollapses),
        Field(59, &Record::OverrideCollapseSettings), Field(60, &Record::CollapseStartCount),
        Field(61, &Record::CollapseCoinsPrice), Field(62, &Record::CollapseRewardCount),
        Field(63, &Record::CollapseAnimTime), Field(64, &Record::CollapseAnimEase),
        Field(66, &Record::OverrideStartConditions), Field(67, &Record::StartConditionsConfig),
        Field(68, &Record::IsRestartForced), Field(69, &Record::IsRuntimeDebugEnabled),
        Field(70, &Record::IsMyPetsFastAnimations), Field(71, &Record::LiveOpsSegmentOverride),
        Field(72, &Record::HintNoPairType), Field(73, &Record::NewHintEnabled),
        Field(74, &Record::NewHintButtonType), Field(75, &Record::SegmentationOnMatchEnabled),
        Field(76, &Record::CountClearsForSegmentation), Field(77, &Record::ThresholdSecondsForSegmentation),
        Field(78, &Record::IsInteractionMatchEnabled), Field(79, &Record::DelayInteractionOnMatch),
        Field(80, &Record::IsOverrideSlowPlayer), Field(81, &Record::IsSlowPlayerInDev));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::UserData::DevelopProfileData>
    : Container<6> {};
