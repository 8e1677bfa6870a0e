#pragma once

#include "board/model/IBoardActionEvent.h"
#include "board/model/MatchInfo.h"
#include "session/api/MatchScoreInfo.h"

namespace Corvane::Tallyrun::Gameplay {

// Turns one performed match into its raw score.
class IScoreCalculator {
public:
    virtual ~IScoreCalculator() = default;
    // Safe to call from several threads at once when the implementation keeps
    // no state, as the default one does.
    virtual MatchScoreInfo CalculateScore(const MatchInfo& matchInfo,
                                          const BoardActionEvents& boardEvents) const = 0;
};

} // namespace Corvane::Tallyrun::Gameplay
