#pragma once

#include "session/api/IChooseBonusState.h"
#include "session/scoring/IScoreMultiplierSource.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

struct ChooseBonusWindowSettings;

// What the game controller asks of the stage bonus of the default game: the
// score multiplier, the bonus state, and an offer after each field clear.
// Main thread only.
class IChooseBonusOffer : public IScoreMultiplierSource, public IChooseBonusState {
public:
    // A match cleared the field: the next stage's offer becomes due.
    virtual void NewStageStarted() = 0;
    // The window's settings when an offer is due after `stageNum` field
    // clears; none otherwise.
    virtual std::optional<ChooseBonusWindowSettings> TryShowChooseBonusWindow(std::int32_t stageNum) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
