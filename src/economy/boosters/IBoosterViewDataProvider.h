#pragma once

#include "base/Event.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Boosters {

// What a booster button shows: the count held, whether it can be bought,
// its price and its rewarded-advert key.
class IBoosterViewDataProvider {
public:
    virtual ~IBoosterViewDataProvider() = default;

    // Boosters a rewarded advert grants.
    virtual std::int32_t GetAddedCount() const = 0;
    virtual std::int32_t CurrentAmount() const = 0;
    virtual bool IsEnoughCoinsToBuy() const = 0;
    virtual std::string RewardedPlacement() const = 0;
    virtual bool IsPurchasable() const = 0;
    virtual bool IsFree() const { return false; }
    virtual std::int32_t GetPrice() const = 0;
    // Raised when the count held changes (and, for boosters that can be
    // bought, when the coins change).
    Base::Event<>& AmountChanged() { return _amountChanged; }

protected:
    Base::Event<> _amountChanged;
};

// A provider whose booster can be bought with coins.
class IBoosterBuyer {
public:
    virtual ~IBoosterBuyer() = default;

    // Subtracts the price with the booster's coins reason.
    virtual void BuyBooster() = 0;
    // The stored count; setting it saves at once.
    virtual std::int32_t CurrentAmountChangeable() const = 0;
    virtual void SetCurrentAmountChangeable(std::int32_t value) = 0;
};

// A booster a rewarded advert can grant.
class IBoosterWithAds {
public:
    virtual ~IBoosterWithAds() = default;

    // Grants the advert's boosters and answers how many.
    virtual std::int32_t OnRewarded() = 0;
};

} // namespace Corvane::Tallyrun::Boosters
