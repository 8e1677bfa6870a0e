#pragma once

#include "board/seeds/api/PatternInfo.h"
#include "session/types/GameType.h"

namespace Corvane::Tallyrun::Gameplay {

// Draws the start pattern of a new field whose stage record has none.
class IStartConditionsManager {
public:
    virtual ~IStartConditionsManager() = default;

    // The empty PatternInfo unless patterns are switched on, a package has
    // been loaded and the game is a default one. Main thread.
    virtual PatternInfo GetPatternInfo(GameType gameType) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
