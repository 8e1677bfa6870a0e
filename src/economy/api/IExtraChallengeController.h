#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
    // When the game scene has started or continued its game.
    virtual void OnGameStartedOrContinued() {}
    virtual void OnGameFinished() = 0;
    // The default game was restarted from the menu: a held bet is dropped.
    virtual void OnGameRestarted() = 0;
    // After a match: whether it reached the bet's goal (the field was cleared
    // and the bet's value equals its target, above 0), so the emoji popup
    // forces its completed-goal emoji. Without a bet module, never.
    virtual bool IsCompleteGoalEmojiOnMatchNeeded(bool fieldCleared) const {
        (void)fieldCleared;
        return false;
    }
    // After a match that cleared the field, with the clears it reaches.
    virtual void OnMatchFieldCleaned(std::int32_t stagesFinished) { (void)stagesFinished; }
    // After the field-cleared animation of the board.
    virtual void OnFieldCleanedUi() {}
    // The prize's popup of ASAP mode is on its way or open; the game's
    // field-cleared step waits while it is.
    virtual bool IsAsapPopupRunning() const { return false; }
    // The completed-goal emoji's text.
    virtual std::string EmojiMessage() const { return {}; }
};

} // namespace Corvane::Tallyrun::Economy
