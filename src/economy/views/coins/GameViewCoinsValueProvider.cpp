#include "economy/views/coins/GameViewCoinsValueProvider.h"

#include "base/Exceptions.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/views/coins/AnimatedCoinsValueProvider.h"

namespace Corvane::Tallyrun::Coins {

GameViewCoinsValueProvider::GameViewCoinsValueProvider(std::shared_ptr<ICoinsFacade> coinsFacade,
                                                       std::shared_ptr<ICoinsValueProvider> actual)
    : _coins(std::move(coinsFacade)), _actual(std::move(actual)) {
    if (!_coins) {
        throw Base::ArgumentNullException("coinsFacade");
    }
    if (!_actual) {
        throw Base::ArgumentNullException("actual");
    }
}

GameViewCoinsValueProvider::~GameViewCoinsValueProvider() = default;

AnimatedCoinsValueProvider& GameViewCoinsValueProvider::AnimatedProvider() const {
    if (!_animated) {
        _animated = std::make_unique<AnimatedCoinsValueProvider>(_actual);
    }
    return *_animated;
}

bool GameViewCoinsValueProvider::IsEnabled() const {
    return _coins->AreCoinsEnabled() && AnimatedProvider().IsEnabled() && _coins->GetGameViewShow();
}

std::int32_t GameViewCoinsValueProvider::Count() const {
    return AnimatedProvider().Count();
}

Base::Event<const CoinTransactionData&>& GameViewCoinsValueProvider::ValueUpdated() {
    return AnimatedProvider().ValueUpdated();
}

} // namespace Corvane::Tallyrun::Coins
