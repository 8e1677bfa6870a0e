#pragma once

#include "session/api/GameType.h"
#include "session/controller/StagePattern.h"

namespace Corvane::Tallyrun::Gameplay {

// Where the start pattern of a new field comes from when its stage record
// names none. Main thread.
class IStartConditionsManager {
public:
    virtual ~IStartConditionsManager() = default;

    // The empty pattern when no pattern applies to the game.
    virtual StagePattern GetPatternInfo(GameType gameType) = 0;
};

// No start patterns: every field is open.
class NoStartConditions final : public IStartConditionsManager {
public:
    StagePattern GetPatternInfo(GameType) override { return {}; }
};

} // namespace Corvane::Tallyrun::Gameplay
