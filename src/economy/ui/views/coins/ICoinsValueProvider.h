#pragma once

#include "base/Event.h"
#include "economy/api/CoinTransactionData.h"

#include <cstdint>

namespace Corvane::Tallyrun::Coins {

// The coins value a counter shows: the real balance or a value an animation
// drives. ValueUpdated follows every change of the shown value.
class ICoinsValueProvider {
public:
    virtual ~ICoinsValueProvider() = default;
    virtual bool IsEnabled() const = 0;
    virtual std::int32_t Count() const = 0;
    virtual Base::Event<const CoinTransactionData&>& ValueUpdated() = 0;
};

} // namespace Corvane::Tallyrun::Coins
