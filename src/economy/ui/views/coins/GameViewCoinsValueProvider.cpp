/*
 * Gives the game screen a coin count that leaves out a box's coins until the box's popup has shown
 * them. Changes of the real balance add to or clear a held amount, and Count subtracts it from the
 * animated value.
 */
#include "economy/ui/views/coins/GameViewCoinsValueProvider.h"

#include "base/Exceptions.h"
#include "core/tasks/TaskCompletionSource.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"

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
    // Subscribed before the animated value, so a count read in its update
    // already leaves the box's coins out.
    _boxGains = _actual->ValueUpdated().Subscribe([this](const CoinTransactionData& change) {
        // Box gains add up, so a box of 20 and then 40 from its advert hold back 60. A change of
        // another type clears the held amount, and the count returns to the full value.
        const bool box = change.Type == CoinsCountChangeType::BoxRegular ||
                         change.Type == CoinsCountChangeType::BoxRewarded;
        _heldBoxCoins = box ? _heldBoxCoins + change.Amount() : 0;
    });
}

// The held amount is cleared when it is read, not when the popup shows, and no update event is
// raised for it.
std::int32_t GameViewCoinsValueProvider::HeldBoxCoins() const {
    // Without the result screen's box card no popup will show them.
    if (_heldBoxCoins != 0 && (_coins->WasCoinsPopupShown() || !_coins->IsCoinsWidgetEnabled())) {
        _heldBoxCoins = 0;
    }
    return _heldBoxCoins;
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

// With 120 shown by the animated value and 20 held, this gives 100.
std::int32_t GameViewCoinsValueProvider::Count() const {
    return AnimatedProvider().Count() - HeldBoxCoins();
}

Base::Event<const CoinTransactionData&>& GameViewCoinsValueProvider::ValueUpdated() {
    return AnimatedProvider().ValueUpdated();
}

Core::Tasks::Task<> GameViewCoinsValueProvider::Animate(std::int32_t from, std::int32_t to, float seconds) {
    Core::Tasks::TaskCompletionSource<> done;
    // The copy of the completion source inside the callback shares its state with this one, so
    // setting it there resumes the wait below.
    Engine::Tween count = AnimatedProvider().Animate(from, to, seconds);
    // A kill follows the completion too, so the wait ends either way.
    count.OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
}

} // namespace Corvane::Tallyrun::Coins
