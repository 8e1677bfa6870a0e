#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/IExtraChallengeDataManager.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IGameTimeManager.h"
#include "records/api/IStagesDataManager.h"
#include "records/api/IUserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/IGameData.h"
#include "session/api/IGamePreparation.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/modes/GameStrategyManager.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// Selects the saved records of the game to play in every per-game record
// manager before the game scene opens, deletes a finished game and restarts
// the current stage. A game's records are selected by (game type, game id):
// the id is the game data's save key, or "default".
class GameManager final : public IGamePreparation {
public:
    static constexpr const char* GameIdDefault = "default";
    static constexpr const char* _GameIdTutorial = "tutorial";

    struct Services {
        std::shared_ptr<Data::IGameProfileManager> GameProfileManager;
        std::shared_ptr<Data::IStagesDataManager> StagesDataManager;
        std::shared_ptr<Data::IGameTimeManager> GameTimeManager;
        std::shared_ptr<Gameplay::GameStrategyManager> GameStrategyManager;
        std::shared_ptr<Data::IGameModelManager> GameModelManager;
        std::shared_ptr<Gameplay::GameMatchesAnalyticsManager> MatchesAnalyticsManager;
        std::shared_ptr<Economy::IExtraChallengeDataManager> ExtraChallengeDataManager;
        std::shared_ptr<Data::IUserProfileManager> UserProfileManager;
        std::shared_ptr<Platform::IGameAnalyticsSender> GameAnalyticsSender;
        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
        // Loads the game scene again, without a start placement.
        std::function<void()> ReloadGameScene;
    };

    // Every manager is required: a missing one throws ArgumentNullException
    // naming it. The senders and the scene reload may be missing.
    explicit GameManager(Services services);

    void PrepareGame(GameType gameType) { PrepareGame(gameType, nullptr, false); }
    // A default game whose saved board was opened but never played is
    // dropped ("g_game_quit", one started level less, files deleted) and
    // prepared afresh, unless skipDefaultGameReset.
    void PrepareGame(GameType gameType, const std::shared_ptr<IGameData>& gameData,
                     bool skipDefaultGameReset) override;
    // The tutorial, always fresh.
    void PrepareTutorial() override;
    bool IsGameConsideredStarted() const override;
    bool IsGameExist() const override;
    void DeleteData(bool keepStagesData) override;
    // Sends "g_game_quit".
    void EndDefaultLevelWithNoMoves();
    // Rebuilds the stage being played from its stored seed (9 wide, 3 pairs)
    // or its stored custom board, keeps the stage score, saves and reloads
    // the game scene. Without either it does nothing.
    void RestartCurrentStage();

private:
    // Selects the game in every record manager (SelectRecords); Select also
    // drops the board and game profile together when one could not be read.
    void Select(GameType gameType, const std::shared_ptr<IGameData>& gameData);
    void SelectRecords(GameType gameType, const std::shared_ptr<IGameData>& gameData);

    Services _services;
};

// The game's first board when the remote first-session field holds one (a
// board in Base64, not a seed text): its stage record for stage 0 and the
// board. None for an empty field or a seed text, which the seed sources
// take. The field is kept in the stage record only, never as the profile's
// seed, so a restart rebuilds the board itself.
std::shared_ptr<const IBoardData> PrepareFirstSessionBoard(const std::optional<std::string>& field,
                                                           Data::IStagesDataManager& stagesDataManager);

} // namespace Corvane::Tallyrun::Gameplay
