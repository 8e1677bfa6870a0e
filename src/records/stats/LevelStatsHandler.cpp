/*
 * Links the end of a game to the daily statistics: one callback, set up by Initialize, passes each
 * counted game on to the statistics manager.
 */
#include "records/stats/LevelStatsHandler.h"

#include "base/Exceptions.h"
#include "records/api/IGameModelManager.h"
#include "records/stats/LevelStatsManager.h"
#include "session/api/IGameEvents.h"

namespace Corvane::Tallyrun::Data {

LevelStatsHandler::LevelStatsHandler(std::shared_ptr<LevelStatsManager> levelStatsManager,
                                     std::shared_ptr<Gameplay::IGameEvents> gameEvents,
                                     std::shared_ptr<const IGameModelManager> gameModelManager)
    : _levelStatsManager(std::move(levelStatsManager)), _gameEvents(std::move(gameEvents)),
      _gameModelManager(std::move(gameModelManager)) {
    // Tests the members, since the parameters have already been moved from.
    if (!_levelStatsManager) {
        throw Base::ArgumentNullException("levelStatsManager");
    }
    if (!_gameEvents) {
        throw Base::ArgumentNullException("gameEvents");
    }
    if (!_gameModelManager) {
        throw Base::ArgumentNullException("gameModelManager");
    }
}

void LevelStatsHandler::Initialize() {
    // The callback holds a bare `this`, so it must not run once the handler is gone. The game type
    // is read as the game finishes, not when subscribing.
    _finishing = _gameEvents->SubscribeGameFinishing([this](Core::Tasks::CancellationToken) {
        if (_gameModelManager->GameType() != Gameplay::GameType::Tutorial) {
            _levelStatsManager->TrackLevelPassed(1);
        }
        // Never delays the game's end.
        return Core::Tasks::Task<>{};
    });
}

} // namespace Corvane::Tallyrun::Data
