#pragma once

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The kind of game. Stored and compared as its number; values outside the
// list can arrive from saved data and are handled by every function below.
enum class GameType : std::int32_t {
    Default = 0,
    Daily = 1,
    LiveOps = 2,
    TodaysGoals = 3,
    Tutorial = 4,
    PreparationForHoliday = 101,
    BookStory = 103,
    SnakesAndLadders = 104,
    TeamRace = 105,
    CrocoQuest = 106,
    Postcard = 107,
    WaterSort = 111,
    TeamRaceNoTeam = 114,
};

namespace GameTypeExtensions {

// The folder name of the game's saved files ("default", "dc", "lo" for
// Postcard, ...). LiveOps, TodaysGoals and unknown values have none and throw
// ArgumentOutOfRangeException("gameType") carrying the value.
std::string ToDataString(GameType gameType);

// True exactly for the games of the events framework (101, 103-107, 111,
// 114); LiveOps is not one.
bool IsEvent(GameType gameType);
// Gives the answer of IsEvent for every value.
bool IsCoreEvent(GameType gameType);

} // namespace GameTypeExtensions

} // namespace Corvane::Tallyrun::Gameplay
