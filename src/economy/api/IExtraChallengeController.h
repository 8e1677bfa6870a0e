#pragma once

#include <functional>

namespace Corvane::Tallyrun::Economy {

// The coin-bet offer of the default game, as the game's start and end call it.
class IExtraChallengeController {
public:
    virtual ~IExtraChallengeController() = default;

    // True when a held bet allows a restart: the restart offer is queued and
    // decides from now on; declining it calls `onEndGame`.
    virtual bool TryToShowRestart(std::function<void()> onEndGame) = 0;
    // At the start of a new game: offers a bet when one is due.
    virtual void TryToShowOffer() = 0;
    virtual void OnGameFinished() = 0;
    // The default game was restarted from the menu: a held bet is dropped.
    virtual void OnGameRestarted() = 0;
};

} // namespace Corvane::Tallyrun::Economy
