/*
 * Provides the coin count for the game view by passing calls to an animated provider that wraps
 * the actual one, and adds the facade's switches to the enabled check. The wrapper is built on
 * first use and then kept, so the count, the event and the animation all come from the same
 * object.
 */
#include "economy/views/coins/GameViewCoinsValueProvider.h"

#include "base/Exceptions.h"
#include "core/tasks/TaskCompletionSource.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/views/coins/AnimatedCoinsValueProvider.h"

namespace Corvane::Tallyrun::Coins {

GameViewCoinsValueProvider::GameViewCoinsValueProvider(std::shared_ptr<ICoinsFacade> coinsFacade,
                                                       std::shared_ptr<ICoinsValueProvider> actual)
    : _coins(std::move(coinsFacade)), _actual(std::move(actual)) {
    // The members are tested because the parameters have been moved from by now.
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
    // All three must hold, and the facade's coin switch is asked first: when it is off, the
    // wrapper is not even built by this call.
    return _coins->AreCoinsEnabled() && AnimatedProvider().IsEnabled() && _coins->GetGameViewShow();
}

std::int32_t GameViewCoinsValueProvider::Count() const {
    return AnimatedProvider().Count();
}

Base::Event<const CoinTransactionData&>& GameViewCoinsValueProvider::ValueUpdated() {
    return AnimatedProvider().ValueUpdated();
}

Core::Tasks::Task<> GameViewCoinsValueProvider::Animate(std::int32_t from, std::int32_t to, float seconds) {
    // Turns the tween into something a coroutine can await: the kill callback holds its own copy
    // of the source and sets the result that the wait below needs.
    Core::Tasks::TaskCompletionSource<> done;
    Engine::Tween count = AnimatedProvider().Animate(from, to, seconds);
    // A kill follows the completion too, so the wait ends either way.
    count.OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
}

} // namespace Corvane::Tallyrun::Coins
