#pragma once

#include "board/generators/SeedInfo.h"
#include "session/api/GameType.h"

namespace Corvane::Tallyrun::Generators {

// A source of stage seeds. The start-board generator asks its sources in
// priority order and takes the first seed that is not empty.
class ISeedSource {
public:
    virtual ~ISeedSource() = default;

    virtual SeedInfo GetSeed(Gameplay::GameType type, int stageIdx, bool isSeedGenUsed) = 0;
};

} // namespace Corvane::Tallyrun::Generators
