/*
 * Answers the ICoinsFacade calls with constants: gains, spendings and finished games have empty
 * bodies, so the count stays 0 and no change is announced. The only state that moves is the pair
 * of popup flags, which keep what their setters last stored. No call has to come before another,
 * Initialize included.
 */
#pragma once

#include "economy/api/ICoinsFacade.h"

namespace Corvane::Tallyrun::Coins {

// The coins while "coins_enabled" was off at start-up: nothing is held or
// granted, every booster costs 10 and nothing is affordable.
class CoinsFacadeDummy final : public ICoinsFacade {
public:
    bool WasCoinsPopupShown() const override { return _wasCoinsPopupShown; }
    void SetWasCoinsPopupShown(bool value) override { _wasCoinsPopupShown = value; }
    bool WasCoinsPopupHidden() const override { return _wasCoinsPopupHidden; }
    void SetWasCoinsPopupHidden(bool value) override { _wasCoinsPopupHidden = value; }
    // True although AreCoinsEnabled and IsCoinsWidgetEnabled are false, so this answer alone does
    // not mean that coins are on.
    bool GetGameViewShow() const override { return true; }
    bool AreCoinsEnabled() const override { return false; }
    bool IsCoinsWidgetEnabled() const override { return false; }
    void Initialize() override {}
    std::int32_t GetBoosterPrice(Boosters::BoosterType) const override { return 10; }
    void AddCoins(std::int32_t, CoinsCountChangeType) override {}
    void SubtractCoins(std::int32_t, std::string_view) override {}
    // False even for a price of 0, which a count of 0 would cover.
    bool HasEnoughCoinsFor(std::int32_t) const override { return false; }
    std::int32_t GetActualCount() const override { return 0; }
    void OnGameFinished() override {}
    // The empty progress has target 1, so Value() divides 0 by 1 and the box is never reached.
    CoinsFinishedGamesProgress GetFinishedGamesProgress() const override {
        return CoinsFinishedGamesProgress::CreateEmpty();
    }
    std::int32_t GetRewardCount() const override { return 0; }
    std::int32_t GetExtraRewardCount() const override { return 0; }
    std::int32_t GetCoinsMultiplier() const override { return 0; }
    void OnPopupClaimButtonClicked() override {}
    // Whatever type is asked for, the result is a change from 0 to 0 of type Initial.
    CoinTransactionData FindLastTransactionSafe(CoinsCountChangeType) const override { return {}; }
    // Kept, never raised.
    Base::Event<const CoinTransactionData&>& CountChanged() override { return _countChanged; }

private:
    bool _wasCoinsPopupShown = false;
    bool _wasCoinsPopupHidden = false;
    Base::Event<const CoinTransactionData&> _countChanged;
};

} // namespace Corvane::Tallyrun::Coins
