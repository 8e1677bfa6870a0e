#pragma once

#include "economy/ui/views/coins/ICoinsValueProvider.h"

#include <memory>

namespace Corvane::Tallyrun::Coins {

class ICoinsFacade;

// The real balance, as the coins facade has it.
class ActualCoinsValueProvider final : public ICoinsValueProvider {
public:
    // A null facade is ArgumentNullException("coinsFacade").
    explicit ActualCoinsValueProvider(std::shared_ptr<ICoinsFacade> coinsFacade);

    bool IsEnabled() const override;
    std::int32_t Count() const override;
    Base::Event<const CoinTransactionData&>& ValueUpdated() override;

private:
    std::shared_ptr<ICoinsFacade> _coins;
};

} // namespace Corvane::Tallyrun::Coins
