/*
 * Picks a target strategy and a matching mode strategy for a game type and its data, then answers
 * seed, score mode, title and preview queries through the prepared one. PrepareStrategy has to run
 * before those answers reflect a game, because they read the single stored strategy and fall back
 * to fixed values while it is null. The two choosing functions are static and leave the stored
 * strategy untouched.
 */
#include "session/modes/GameStrategyManager.h"

#include "base/Exceptions.h"
#include "board/generators/GeneratorParameters.h"
#include "session/api/daily_challenge/DcGameData.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/modes/GameModeStrategyCoreEvent.h"
#include "session/modes/GameModeStrategyDailyChallenges.h"
#include "session/modes/GameTargetStrategyDefault.h"
#include "session/modes/GameTargetStrategyScore.h"
#include "session/modes/GameTargetStrategySingleStage.h"

namespace Corvane::Tallyrun::Gameplay {

GameStrategyManager::GameStrategyManager(std::shared_ptr<const GameModeServices> services)
    : _services(std::move(services)) {
    if (!_services) {
        throw Base::ArgumentNullException("services");
    }
}

void GameStrategyManager::PrepareStrategy(GameType gameType, const std::shared_ptr<IGameData>& gameData) {
    // The stored strategy is replaced only once the new one is built; if GetStrategy throws, the
    // previous game's strategy stays in place.
    _gameModeStrategy = GetStrategy(_services, gameType, gameData);
}

std::shared_ptr<GameModeStrategy>
GameStrategyManager::GetStrategy(const std::shared_ptr<const GameModeServices>& services, GameType gameMode,
                                 const std::shared_ptr<IGameData>& gameData) {
    // Runs before the type is checked, so an unsupported type also gets a target built before the
    // throw below. The services pointer is dereferenced here and must not be null.
    auto target = GetTargetStrategy(*services, gameMode, gameData);
    switch (gameMode) {
    case GameType::Default:
    case GameType::Tutorial:
        return std::make_shared<GameModeStrategyDefault>(services, std::move(target));
    case GameType::Daily:
        return std::make_shared<GameModeStrategyDailyChallenges>(services, std::move(target), gameData);
    default:
        break;
    }
    if (GameTypeExtensions::IsCoreEvent(gameMode)) {
        return std::make_shared<GameModeStrategyCoreEvent>(services, std::move(target), gameData);
    }
    throw Base::ArgumentOutOfRangeException("gameMode",
                                            "Unsupported game mode. Actual value was " +
                                                std::to_string(static_cast<std::int32_t>(gameMode)) + ".");
}

std::shared_ptr<const IGameTargetStrategy>
GameStrategyManager::GetTargetStrategy(const GameModeServices& services, GameType gameMode,
                                       const std::shared_ptr<IGameData>& gameData) {
    if (gameMode == GameType::Default || gameMode == GameType::Tutorial) {
        return std::make_shared<GameTargetStrategyDefault>();
    }
    const auto& profile = services.GameProfileManager;
    // Board data alone makes a daily game single-stage, whatever the switch below says; null game
    // data falls through to the score target.
    if (gameMode == GameType::Daily && gameData && gameData->BoardData()) {
        return std::make_shared<GameTargetStrategySingleStage>(profile);
    }
    // Missing ExtendedParams counts as switched off, which leaves the score target for the
    // remaining games.
    const bool dcloType = services.ExtendedParams && services.ExtendedParams->GetIsDcLoTypeNew();
    if (gameData && dcloType) {
        // From here the runtime type of the data decides, not gameMode.
        if (const auto dc = std::dynamic_pointer_cast<DailyChallenge::DcGameData>(gameData)) {
            const auto& level = dc->LevelData();
            if (level && !level->stages.empty()) {
                // Only the first stage decides: a valid seed there gives the single-stage target
                // even if later stages have none. The seed may be absent, so it is tested before
                // its text is read.
                const auto& seed = level->stages.front().seed;
                if (seed && !seed->empty() && Generators::GeneratorParameters::IsSeedValid(*seed)) {
                    return std::make_shared<GameTargetStrategySingleStage>(profile);
                }
            }
        } else if (const auto event = std::dynamic_pointer_cast<Events::EventsCoreGameData>(gameData)) {
            const auto& level = event->LevelData();
            // Unlike the daily challenge, the seed's validity is not asked here.
            if (level && !level->Stages.empty() && !level->Stages.front().Seed.empty()) {
                return std::make_shared<GameTargetStrategySingleStage>(profile);
            }
        }
    }
    return std::make_shared<GameTargetStrategyScore>(profile);
}

Generators::SeedInfo GameStrategyManager::GetSeed(GameType type, int stageIdx, bool isSeedGenUsed) {
    if (isSeedGenUsed && _gameModeStrategy) {
        return _gameModeStrategy->GetSeed(type, stageIdx, true);
    }
    // An empty SeedInfo stands for no seed from this source.
    return {};
}

ScoreMode GameStrategyManager::GetScoreMode() const {
    return _gameModeStrategy ? _gameModeStrategy->GetScoreMode() : ScoreMode::Default;
}

std::string GameStrategyManager::GetGameTitleLocalization() const {
    return _gameModeStrategy ? _gameModeStrategy->GetGameTitleLocalization() : std::string();
}

GameTitleColor GameStrategyManager::GetGameTitleColor() const {
    return _gameModeStrategy ? _gameModeStrategy->GetGameTitleColor() : GameTitleDefault;
}

bool GameStrategyManager::IsBoardPreviewEnabled(bool isWin) const {
    // Without a prepared strategy the preview is on for won and lost games alike.
    return !_gameModeStrategy || _gameModeStrategy->IsBoardPreviewEnabled(isWin);
}

} // namespace Corvane::Tallyrun::Gameplay
