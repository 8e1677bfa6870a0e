/*
 * Keeps a displayed count apart from the real one and raises its own event when it is set.
 * _showActualValue picks the source: while on, updates of the followed provider pass through;
 * Animate turns it off, drives the count by tween steps and turns it on again at the end.
 */
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"

#include "base/Exceptions.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Corvane::Tallyrun::Coins {

AnimatedCoinsValueProvider::AnimatedCoinsValueProvider(std::shared_ptr<ICoinsValueProvider> actual,
                                                       std::int32_t initialValue)
    : _actual(std::move(actual)), _visibleValue(initialValue) {
    if (!_actual) {
        throw Base::ArgumentNullException("actual");
    }
    _following = _actual->ValueUpdated().Subscribe(
        [this](const CoinTransactionData& transaction) { OnActualUpdated(transaction); });
}

// The count is read before the other constructor checks for null, hence the test here; a null
// still ends in that constructor's exception.
AnimatedCoinsValueProvider::AnimatedCoinsValueProvider(std::shared_ptr<ICoinsValueProvider> actual)
    : AnimatedCoinsValueProvider(actual, actual ? actual->Count() : 0) {
    _showActualValue = true;
}

AnimatedCoinsValueProvider::~AnimatedCoinsValueProvider() {
    Dispose();
}

bool AnimatedCoinsValueProvider::IsEnabled() const {
    return _actual->IsEnabled();
}

void AnimatedCoinsValueProvider::SetShowActualValue(bool value) {
    // Only the change from off to on reloads the count; a repeated true raises no event.
    if (value && !_showActualValue) {
        _showActualValue = true;
        SetVisibleValue(_actual->Count());
        return;
    }
    _showActualValue = value;
}

void AnimatedCoinsValueProvider::SetVisibleValue(std::int32_t value) {
    const std::int32_t previous = _visibleValue;
    _visibleValue = value;
    _valueUpdated.Invoke(CoinTransactionData{previous, value, CoinsCountChangeType::Other});
}

void AnimatedCoinsValueProvider::OnActualUpdated(const CoinTransactionData& transaction) {
    if (!_showActualValue) {
        return;
    }
    SetVisibleValue(transaction.To);
    _valueUpdated.Invoke(transaction);
}

Engine::Tween AnimatedCoinsValueProvider::Animate(std::int32_t from, std::int32_t to, float seconds,
                                                  std::function<void()> onComplete) {
    // Off before the first step, so a real update cannot overwrite the running count.
    _showActualValue = false;
    SetVisibleValue(from);
    _tween.Kill();
    // The returned tween can outlive this object; _alive expires with it, and the callbacks then
    // do nothing.
    std::weak_ptr<int> alive = _alive;
    _tween = Engine::Tweens::Value(static_cast<float>(from), static_cast<float>(to), seconds,
                                   [this, alive](float step) {
                                       if (!alive.expired()) {
                                           SetVisibleValue(StepValue(step));
                                       }
                                   });
    _tween.OnComplete([this, alive, onComplete = std::move(onComplete)] {
        if (alive.expired()) {
            return;
        }
        // Catches up on missed updates before the callback: counting 10 to 15 while the balance
        // went to 20 ends on 15, then shows 20.
        SetShowActualValue(true);
        if (onComplete) {
            onComplete();
        }
    });
    return _tween;
}

std::int32_t AnimatedCoinsValueProvider::StepValue(float value) {
    // The default rounding mode rounds halves to even.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

void AnimatedCoinsValueProvider::Dispose() {
    _following.Reset();
    _tween.Kill();
}

} // namespace Corvane::Tallyrun::Coins
