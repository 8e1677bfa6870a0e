#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Data {

enum class SecondChanceMode : std::int32_t {
    Disabled = 0,
    EndGame = 1,
    VipPreparation = 2,
    CrocoQuest = 3,
};

// The saved record of one game: adds, pairs, clears, scores and the stage's
// seed.
struct GameProfileData {
    std::int32_t MaxAddsAllowed = 0;
    std::int32_t StageBonusAdds = 0;
    std::int32_t StageAddsUsed = 0;
    std::int32_t StageCountPairs = 0;
    std::int32_t TotalCountPairs = 0;
    std::int32_t TotalAddsUsed = 0;
    // Field clears of this game.
    std::int32_t Clears = 0;
    std::int32_t UserScore = 0;
    std::int32_t UserScoreCurrentStage = 0;
    std::int32_t EventScoreTarget = 0;
    std::int32_t HintsUsed = 0;
    float AverageSecondOnMatch = 0;
    std::optional<std::string> Seed;
    Data::SecondChanceMode SecondChanceMode = Data::SecondChanceMode::Disabled;
    std::int32_t GameNumber = 0;
    std::int32_t StageStartFieldSize = 0;
    bool WasSecondChanceUsed = false;

    // MaxAddsAllowed + StageBonusAdds - StageAddsUsed.
    std::int32_t AddsLeft() const { return MaxAddsAllowed + StageBonusAdds - StageAddsUsed; }

    friend bool operator==(const GameProfileData&, const GameProfileData&) = default;
};

} // namespace Corvane::Tallyrun::Data
