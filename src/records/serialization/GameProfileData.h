/*
 * Gathers a running game's counters, seed and flags in one flat record of 22 members. Figures for
 * the current stage and for the whole game, such as StageAddsUsed and TotalAddsUsed, stand side by
 * side; neither is computed from the other here, so counting code keeps both up to date.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::GameData {

// The counters of one game in progress, saved under the game's key ending
// "_profile.bin".
struct GameProfileData {
    std::int32_t EventScoreTarget{};
    std::int32_t Clears{};
    std::int32_t UserScore{};
    std::int32_t UserScoreCurrentStage{};
    std::int32_t StageCountPairs{};
    std::int32_t TotalCountPairs{};
    std::int32_t StageAddsUsed{};
    std::int32_t TotalAddsUsed{};
    std::int32_t Misclicks{};
    std::int32_t ActionsCount{};
    // Text and not a number, so leading zeros or letters are kept; empty in a fresh record.
    std::string Seed;
    std::int32_t MaxAddsAllowed{};
    std::int32_t StageBonusAdds{};
    bool WasSecondChanceUsed{};
    std::int32_t HintsUsed{};
    std::int32_t GameNumber{};
    std::int32_t StageStartFieldSize{};
    std::int32_t FieldScrollsCount{};
    bool IsShuffleEnabled{};
    bool IsCollapseEnabled{};
    // Stored independently of WasSecondChanceUsed; the record does not tie the mode to the flag.
    std::uint8_t SecondChanceMode{};
    float AverageSecondOnMatch{};

    // The float average is compared exactly, so a difference in its last bit makes two records
    // unequal.
    friend bool operator==(const GameProfileData&, const GameProfileData&) = default;
};

} // namespace Corvane::Tallyrun::GameData

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::GameData::GameProfileData> {
    using Record = Corvane::Tallyrun::GameData::GameProfileData;
    static constexpr std::string_view Name = "GameProfileData";
    static constexpr std::uint8_t ClassId = 1;
    // Indexes 5, 10 to 15, 19 and 23 are not assigned. The others stay fixed, because a file
    // written with Misclicks under 16 has to find it there; a new member can take 32 or above.
    static constexpr auto Fields = FieldList(
        Field(1, &Record::EventScoreTarget), Field(2, &Record::Clears), Field(3, &Record::UserScore),
        Field(4, &Record::UserScoreCurrentStage), Field(6, &Record::StageCountPairs),
        Field(7, &Record::TotalCountPairs), Field(8, &Record::StageAddsUsed),
        Field(9, &Record::TotalAddsUsed), Field(16, &Record::Misclicks), Field(17, &Record::ActionsCount),
        Field(18, &Record::Seed), Field(20, &Record::MaxAddsAllowed), Field(21, &Record::StageBonusAdds),
        Field(22, &Record::WasSecondChanceUsed), Field(24, &Record::HintsUsed),
        Field(25, &Record::GameNumber), Field(26, &Record::StageStartFieldSize),
        Field(27, &Record::FieldScrollsCount), Field(28, &Record::IsShuffleEnabled),
        Field(29, &Record::IsCollapseEnabled), Field(30, &Record::SecondChanceMode),
        Field(31, &Record::AverageSecondOnMatch));
};

template <>
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::GameData::GameProfileData> : Container<1> {
};
