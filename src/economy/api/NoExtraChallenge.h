#pragma once

#include "economy/api/IExtraChallengeController.h"

namespace Corvane::Tallyrun::Economy {

// No extra challenge: no restart offer is shown (the game ends as usual) and
// no offer follows a game.
class NoExtraChallenge final : public IExtraChallengeController {
public:
    bool TryToShowRestart(std::function<void()>) override { return false; }
    void TryToShowOffer() override {}
    void OnGameFinished() override {}
    void OnGameRestarted() override {}
};

} // namespace Corvane::Tallyrun::Economy
