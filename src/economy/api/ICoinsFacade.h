#pragma once

#include "base/Event.h"
#include "economy/api/BoosterType.h"
#include "economy/api/CoinTransactionData.h"
#include "economy/api/CoinsFinishedGamesProgress.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Coins {

// The coins as the rest of the game sees them: the real wallet, or a dummy
// that holds and grants nothing while coins are off. Main thread only.
class ICoinsFacade {
public:
    virtual ~ICoinsFacade() = default;

    // Set by the coin box popup when it shows and hides; cleared at each
    // counted finished game.
    virtual bool WasCoinsPopupShown() const = 0;
    virtual void SetWasCoinsPopupShown(bool value) = 0;
    virtual bool WasCoinsPopupHidden() const = 0;
    virtual void SetWasCoinsPopupHidden(bool value) = 0;

    // The coins counter on the game screen.
    virtual bool GetGameViewShow() const = 0;
    virtual bool AreCoinsEnabled() const = 0;
    virtual bool IsCoinsWidgetEnabled() const = 0;
    // Loads the saved coins (a new record gets the start coins).
    virtual void Initialize() = 0;
    // Hint and Hammer only; any other type throws ArgumentOutOfRangeException("type").
    virtual std::int32_t GetBoosterPrice(Boosters::BoosterType type) const = 0;
    // Counts below 1 change nothing; the count stops at the largest 32-bit value.
    virtual void AddCoins(std::int32_t count, CoinsCountChangeType changeType) = 0;
    // Never refuses: a spending above the balance leaves 0, so callers check
    // HasEnoughCoinsFor first. `type` is the reason reported.
    virtual void SubtractCoins(std::int32_t count, std::string_view type) = 0;
    virtual bool HasEnoughCoinsFor(std::int32_t price) const = 0;
    virtual std::int32_t GetActualCount() const = 0;
    // The coin box cycle, once at the end of every game.
    virtual void OnGameFinished() = 0;
    virtual CoinsFinishedGamesProgress GetFinishedGamesProgress() const = 0;
    // The last drawn box amount and its rewarded extra.
    virtual std::int32_t GetRewardCount() const = 0;
    virtual std::int32_t GetExtraRewardCount() const = 0;
    virtual std::int32_t GetCoinsMultiplier() const = 0;
    virtual void OnPopupClaimButtonClicked() = 0;
    // The newest queued gain of that type (the four newest gains are kept);
    // with none, a change of 0 coins at the current count.
    virtual CoinTransactionData FindLastTransactionSafe(CoinsCountChangeType type) const = 0;
    // Raised after every change of the count, gains and spendings.
    virtual Base::Event<const CoinTransactionData&>& CountChanged() = 0;
};

} // namespace Corvane::Tallyrun::Coins
