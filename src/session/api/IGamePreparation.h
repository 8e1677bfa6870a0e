#pragma once

#include "session/api/GameType.h"
#include "session/api/IGameData.h"

#include <memory>

namespace Corvane::Tallyrun::Gameplay {

// Selecting the saved records of the next game before the game scene opens,
// for the screens that start a game. Main thread only.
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
};

} // namespace Corvane::Tallyrun::Gameplay
