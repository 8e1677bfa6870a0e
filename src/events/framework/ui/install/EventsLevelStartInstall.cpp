/*
 * Fills the level start's callbacks with lambdas over the shell's services, so the work happens
 * when an event starts or restarts a game, not during setup. The lambdas copy the pointers they
 * need, and `deps` itself may go once the call returns. Preparing and deleting go through a weak
 * pointer, the rest hold their services.
 */
#include "events/framework/ui/install/EventsLevelStartInstall.h"

#include "board/model/BoardModel.h"
#include "core/api/IGlobalParametersController.h"
#include "records/api/IGameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "session/api/IGamePreparation.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "ui/runtime/SceneHelper.h"

namespace Corvane::Tallyrun::Events {

void AddLevelStart(Binding::EventsLevelStart& start, const EventsLevelStartDeps& deps) {
    start.PrepareGame = [games = deps.Games](Gameplay::GameType type,
                                             const std::shared_ptr<Gameplay::IGameData>& data) {
        if (const auto manager = games.lock()) {
            manager->PrepareGame(type, data, false);
        }
    };
    start.DeleteSavedGame = [games = deps.Games](bool keepStages) {
        if (const auto manager = games.lock()) {
            manager->DeleteData(keepStages);
        }
    };
    start.LoadGameScene = [](GameStartPlacement placement) {
        SceneHelper::LoadScene(ProjectScenes::Game, placement);
    };
    // The shell's start (interstitial, then the scene) when it gave one.
    if (!start.StartGameWithInterstitial) {
        // This fallback uses only the placement; the game type, the data and both flags are
        // ignored.
        start.StartGameWithInterstitial = [](Gameplay::GameType, GameStartPlacement placement,
                                             const std::shared_ptr<Gameplay::IGameData>&, bool, bool) {
            SceneHelper::LoadScene(ProjectScenes::Game, placement);
        };
    }
    // With no parameters, a `SetGameId` already in `start` stays as it was.
    if (const auto parameters = deps.GlobalParameters) {
        start.SetGameId = [parameters](Gameplay::GameType type, const std::optional<std::string>& levelId) {
            parameters->SetGameId(type, levelId.value_or(""));
        };
    }
    start.SendRestartAnalytics = [analytics = deps.Analytics,
                                  models = deps.GameModel](Gameplay::GameType type) {
        // The board is read at the restart, and the stage finish goes out before the game finish.
        // With no board the stage reports 0 open cells.
        const auto board = models->Model();
        analytics->SendStageFinish(static_cast<std::int32_t>(type), false,
                                   board ? board->OpenCellsCount() : 0);
        analytics->SendGameFinish(Platform::GameFinishStatus::level_restarted,
                                  static_cast<std::int32_t>(type), false);
    };
    start.PlayTimesInCurrentSession = [profile = deps.GameProfile] {
        // Read on each call, so the caller gets the profile's present count, not the one at setup.
        return profile->PlayTimesInCurrentSession;
    };
}

} // namespace Corvane::Tallyrun::Events
