#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// Where the coin box's amounts come from.
class ICoinsSource {
public:
    virtual ~ICoinsSource() = default;

    // The last drawn box amount and its rewarded extra.
    virtual std::int32_t GetCount() const = 0;
    virtual std::int32_t GetExtraCount() const = 0;
    // Updates the box progress and draws the next amounts.
    virtual void Recalculate() = 0;
    // The box was paid.
    virtual void OnClaim() = 0;
    virtual bool HasReachedTarget() const = 0;
    virtual void OnPopupClaimButtonClicked() = 0;
};

} // namespace Corvane::Tallyrun::Coins
