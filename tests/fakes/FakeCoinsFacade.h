/*
 * Keeps a coin balance in memory and turns real movements of it into transactions that are stored
 * and announced. AddCoins() and SubtractCoins() log what was asked, then go through Change() when
 * the count is above zero; FindLastTransactionSafe() searches the history this builds. The
 * remaining answers come from plain fields or flags that a test or caller sets.
 */
#pragma once

#include "economy/api/ICoinsFacade.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane::Fakes {

// A wallet the test fills: Coins is the balance, every booster costs Price,
// and each spending is kept with its reason.
struct FakeCoinsFacade : public Tallyrun::Coins::ICoinsFacade {
    bool Enabled = true;
    bool GameViewShow = true;
    // Writing this field directly sets a starting balance without a transaction or an event.
    std::int32_t Coins = 0;
    std::int32_t Price = 10;
    // The sum of the gains asked for.
    std::int32_t Added = 0;
    std::vector<std::string> Spent;
    // The coin box's amounts.
    std::int32_t RewardCount = 0;
    std::int32_t ExtraRewardCount = 0;
    std::int32_t Multiplier = 0;
    int ClaimClicks = 0;

    bool WasCoinsPopupShown() const override { return _shown; }
    void SetWasCoinsPopupShown(bool value) override { _shown = value; }
    bool WasCoinsPopupHidden() const override { return _hidden; }
    void SetWasCoinsPopupHidden(bool value) override { _hidden = value; }
    bool GetGameViewShow() const override { return GameViewShow; }
    bool AreCoinsEnabled() const override { return Enabled; }
    bool IsCoinsWidgetEnabled() const override { return Enabled; }
    void Initialize() override {}
    std::int32_t GetBoosterPrice(Tallyrun::Boosters::BoosterType) const override { return Price; }
    void AddCoins(std::int32_t count, Tallyrun::Coins::CoinsCountChangeType type) override {
        // Counted before the check, so a negative request still moves this sum while the balance
        // stays put.
        Added += count;
        if (count > 0) {
            Change(Coins + count, type);
        }
    }
    void SubtractCoins(std::int32_t count, std::string_view type) override {
        Spent.push_back(std::to_string(count) + ":" + std::string(type));
        if (count > 0) {
            // Spending stops at zero: with 30 coins, a count of 50 leaves 0 and the transaction
            // records 30 to 0, while Spent still holds the full 50.
            Change(count >= Coins ? 0 : Coins - count, Tallyrun::Coins::CoinsCountChangeType::Subtract);
        }
    }
    bool HasEnoughCoinsFor(std::int32_t price) const override { return Coins >= price; }
    std::int32_t GetActualCount() const override { return Coins; }
    void OnGameFinished() override {}
    Tallyrun::Coins::CoinsFinishedGamesProgress GetFinishedGamesProgress() const override {
        return Tallyrun::Coins::CoinsFinishedGamesProgress::CreateEmpty();
    }
    std::int32_t GetRewardCount() const override { return RewardCount; }
    std::int32_t GetExtraRewardCount() const override { return ExtraRewardCount; }
    std::int32_t GetCoinsMultiplier() const override { return Multiplier; }
    void OnPopupClaimButtonClicked() override { ++ClaimClicks; }
    // The last gain of the type, or none at the balance.
    Tallyrun::Coins::CoinTransactionData
    FindLastTransactionSafe(Tallyrun::Coins::CoinsCountChangeType type) const override {
        for (auto it = _gains.rbegin(); it != _gains.rend(); ++it) {
            if (it->Type == type)
                return *it;
        }
        // Start and end are equal here, so a caller reads a change of nothing: at 25 coins it gets
        // 25 to 25.
        return {Coins, Coins, type};
    }
    Base::Event<const Tallyrun::Coins::CoinTransactionData&>& CountChanged() override {
        return _countChanged;
    }

private:
    void Change(std::int32_t to, Tallyrun::Coins::CoinsCountChangeType type) {
        // Taken before Coins is overwritten, since it needs the old balance.
        const Tallyrun::Coins::CoinTransactionData change{Coins, to, type};
        Coins = to;
        _gains.push_back(change);
        // Raised last, so a handler that reads the balance or looks up the last transaction
        // already finds this change.
        _countChanged.Invoke(change);
    }

    std::vector<Tallyrun::Coins::CoinTransactionData> _gains;
    bool _shown = false;
    bool _hidden = false;
    Base::Event<const Tallyrun::Coins::CoinTransactionData&> _countChanged;
};

} // namespace Corvane::Fakes
