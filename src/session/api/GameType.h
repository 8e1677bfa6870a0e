#pragma once

#include "base/EnumNames.h"
#include "base/Exceptions.h"

#include <array>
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

// LiveOps and TodaysGoals have no data string. Postcard games were saved
// under "lo" before they had a type of their own; the files stay there.
inline constexpr auto DataStrings = std::to_array<Base::EnumName<GameType>>({
    {GameType::Default, "default"},
    {GameType::Daily, "dc"},
    {GameType::Tutorial, "tutorial"},
    {GameType::PreparationForHoliday, "pfh"},
    {GameType::BookStory, "book_story"},
    {GameType::SnakesAndLadders, "snakes_and_ladders"},
    {GameType::TeamRace, "team_race"},
    {GameType::CrocoQuest, "croco_quest"},
    {GameType::Postcard, "lo"},
    {GameType::WaterSort, "water_sort"},
    {GameType::TeamRaceNoTeam, "team_race_no_team"},
});

// The folder name of the game's saved files ("default", "dc", "lo" for
// Postcard, ...). LiveOps, TodaysGoals and unknown values have none and throw
// ArgumentOutOfRangeException("gameType") carrying the value.
inline std::string ToDataString(GameType gameType) {
    if (const auto name = Base::NameIn(DataStrings, gameType)) {
        return std::string(*name);
    }
    throw Base::ArgumentOutOfRangeException("gameType",
                                            "The game type has no data string. Actual value was " +
                                                std::to_string(static_cast<std::int32_t>(gameType)) + ".");
}

// True exactly for the games of the events framework (the event modules'
// and the team races'); LiveOps is not one.
constexpr bool IsEvent(GameType gameType) {
    switch (gameType) {
    case GameType::PreparationForHoliday:
    case GameType::BookStory:
    case GameType::SnakesAndLadders:
    case GameType::TeamRace:
    case GameType::CrocoQuest:
    case GameType::Postcard:
    case GameType::WaterSort:
    case GameType::TeamRaceNoTeam:
        return true;
    default:
        return false;
    }
}
// Gives the answer of IsEvent for every value.
constexpr bool IsCoreEvent(GameType gameType) {
    return IsEvent(gameType);
}

} // namespace GameTypeExtensions

} // namespace Corvane::Tallyrun::Gameplay
