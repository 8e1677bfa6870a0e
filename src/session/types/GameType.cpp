/*
 * Gives each game type its saved-data name from one table, and tells event games from the rest
 * with a switch. Both work on the plain number, so a value outside the enumeration gets a defined
 * answer: an exception for the name, false for the event test.
 */
#include "session/types/GameType.h"

#include "base/EnumNames.h"
#include "base/Exceptions.h"

#include <array>

namespace Corvane::Tallyrun::Gameplay::GameTypeExtensions {

namespace {

// LiveOps and TodaysGoals have no data string. Postcard games were saved
// under "lo" before they had a type of their own; the files stay there.
constexpr auto DataStrings = std::to_array<Base::EnumName<GameType>>({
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

} // namespace

std::string ToDataString(GameType gameType) {
    // A type without a row falls through to the throw: 102, say, ends with "Actual value was 102."
    if (const auto name = Base::NameIn(DataStrings, gameType)) {
        return std::string(*name);
    }
    throw Base::ArgumentOutOfRangeException("gameType",
                                            "The game type has no data string. Actual value was " +
                                                std::to_string(static_cast<std::int32_t>(gameType)) + ".");
}

bool IsEvent(GameType gameType) {
    // A new event type must be listed here, or the default counts it as no event. Its row in
    // DataStrings is separate.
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

bool IsCoreEvent(GameType gameType) {
    // Forwards so that the two answers cannot drift apart.
    return IsEvent(gameType);
}

} // namespace Corvane::Tallyrun::Gameplay::GameTypeExtensions
