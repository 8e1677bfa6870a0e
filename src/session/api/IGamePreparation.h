#pragma once

#include "session/api/GameType.h"
#include "session/api/IGameData.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// Selecting the saved records of the next game before the game scene opens,
// and what is saved of the selected one, for the screens that start a game.
// Main thread only.
class IGamePreparation {
public:
    virtual ~IGamePreparation() = default;

    // A default game whose saved board was opened but never played is
    // dropped ("g_game_quit", one started level less, files deleted) and
    // prepared afresh, unless skipDefaultGameReset. `gameData` may be null.
    virtual void PrepareGame(GameType gameType, const std::shared_ptr<IGameData>& gameData,
                             bool skipDefaultGameReset) = 0;
    // The tutorial, always fresh.
    virtual void PrepareTutorial() = 0;
    // The selected game counts as started: it is not the default game, or a
    // pair was found, a bet placed or a cell closed.
    virtual bool IsGameConsideredStarted() const = 0;
    // The selected game has a saved board.
    virtual bool IsGameExist() const = 0;
    // Deletes the selected game's files; the records stay readable in memory.
    virtual void DeleteData(bool keepStagesData) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
