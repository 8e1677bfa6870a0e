/*
 * Adapts the coins facade to the value provider interface. Nothing is cached, so the count and the
 * event are the facade's own, and the constructor's null check lets the other methods use _coins
 * unchecked.
 */
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"

#include "base/Exceptions.h"
#include "economy/api/ICoinsFacade.h"

namespace Corvane::Tallyrun::Coins {

ActualCoinsValueProvider::ActualCoinsValueProvider(std::shared_ptr<ICoinsFacade> coinsFacade)
    : _coins(std::move(coinsFacade)) {
    if (!_coins) {
        throw Base::ArgumentNullException("coinsFacade");
    }
}

bool ActualCoinsValueProvider::IsEnabled() const {
    return _coins->AreCoinsEnabled();
}

std::int32_t ActualCoinsValueProvider::Count() const {
    return _coins->GetActualCount();
}

Base::Event<const CoinTransactionData&>& ActualCoinsValueProvider::ValueUpdated() {
    return _coins->CountChanged();
}

} // namespace Corvane::Tallyrun::Coins
