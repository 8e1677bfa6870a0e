/*
 * Defines one game's record as a plain struct of values and then describes it to the serializer
 * through two trait specialisations. The struct's only derived value is the number of adds left;
 * no setter guards the members, so the code that writes them must keep them consistent. The field
 * list pairs each member with a number. A member added to the struct alone would take part in
 * equality but be absent from that list.
 */
#pragma once

#include "storage/serialization/RecordTraits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Data {

// Stored as one byte.
enum class SecondChanceMode : std::uint8_t {
    // These numbers end up in saved records, so changing one changes what an existing save means.
    Disabled = 0,
    EndGame = 1,
    VipPreparation = 2,
    CrocoQuest = 3,
};

// The saved record of one game: adds, pairs, clears, scores and the stage's
// seed, under the game's key ending "_profile.bin". An empty seed is a
// missing one.
struct GameProfileData {
    std::int32_t EventScoreTarget = 0;
    // Field clears of this game.
    std::int32_t Clears = 0;
    std::int32_t UserScore = 0;
    std::int32_t UserScoreCurrentStage = 0;
    std::int32_t StageCountPairs = 0;
    std::int32_t TotalCountPairs = 0;
    std::int32_t StageAddsUsed = 0;
    std::int32_t TotalAddsUsed = 0;
    std::int32_t Misclicks = 0;
    std::int32_t ActionsCount = 0;
    std::string Seed;
    // With 5 allowed, 2 bonus and 3 used, AddsLeft() gives 4. Nothing clamps it: 8 used would give
    // -1.
    std::int32_t MaxAddsAllowed = 0;
    std::int32_t StageBonusAdds = 0;
    bool WasSecondChanceUsed = false;
    std::int32_t HintsUsed = 0;
    std::int32_t GameNumber = 0;
    std::int32_t StageStartFieldSize = 0;
    std::int32_t FieldScrollsCount = 0;
    bool IsShuffleEnabled = false;
    bool IsCollapseEnabled = false;
    // The member hides the enum's name inside the struct, hence the Data:: in front of the type.
    Data::SecondChanceMode SecondChanceMode = Data::SecondChanceMode::Disabled;
    float AverageSecondOnMatch = 0;

    // MaxAddsAllowed + StageBonusAdds - StageAddsUsed.
    std::int32_t AddsLeft() const { return MaxAddsAllowed + StageBonusAdds - StageAddsUsed; }

    friend bool operator==(const GameProfileData&, const GameProfileData&) = default;
};

} // namespace Corvane::Tallyrun::Data

template <> struct Corvane::Serialization::RecordTraits<Corvane::Tallyrun::Data::GameProfileData> {
    using Record = Corvane::Tallyrun::Data::GameProfileData;
    static constexpr std::string_view Name = "GameProfileData";
    static constexpr std::uint8_t ClassId = 1;
    // The numbers have gaps (5, 10 to 15, 19 and 23), so a member's position does not tell its
    // number.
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
struct Corvane::Serialization::ContainerTraits<Corvane::Tallyrun::Data::GameProfileData> : Container<1> {};
