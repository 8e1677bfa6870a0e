#include "session/types/GameType.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Gameplay::GameTypeExtensions {

std::string ToDataString(GameType gameType) {
    switch (gameType) {
    case GameType::Default:
        return "default";
    case GameType::Daily:
        return "dc";
    case GameType::Tutorial:
        return "tutorial";
    case GameType::PreparationForHoliday:
        return "pfh";
    case GameType::BookStory:
        return "book_story";
    case GameType::SnakesAndLadders:
        return "snakes_and_ladders";
    case GameType::TeamRace:
        return "team_race";
    case GameType::CrocoQuest:
        return "croco_quest";
    // Postcard games were saved under "lo" before they had a type of their
    // own; the files stay there.
    case GameType::Postcard:
        return "lo";
    case GameType::WaterSort:
        return "water_sort";
    case GameType::TeamRaceNoTeam:
        return "team_race_no_team";
    case GameType::LiveOps:
    case GameType::TodaysGoals:
        break;
    }
    throw Base::ArgumentOutOfRangeException("gameType",
                                            "The game type has no data string. Actual value was " +
                                                std::to_string(static_cast<std::int32_t>(gameType)) + ".");
}

bool IsEvent(GameType gameType) {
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
    return IsEvent(gameType);
}

} // namespace Corvane::Tallyrun::Gameplay::GameTypeExtensions
