#pragma once

#include "base/Subscription.h"
#include "economy/ui/views/coins/ICoinsValueProvider.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Coins {

// A shown coins value that either follows another provider (ShowActualValue)
// or runs toward a value by animation and then jumps to the followed one.
// While it counts, changes of the followed value are not shown. Its owner
// disposes it (the destructor does too).
class AnimatedCoinsValueProvider final : public ICoinsValueProvider {
public:
    // Shows `initialValue` and does not follow yet.
    AnimatedCoinsValueProvider(std::shared_ptr<ICoinsValueProvider> actual, std::int32_t initialValue);
    // Shows the followed value and follows it.
    explicit AnimatedCoinsValueProvider(std::shared_ptr<ICoinsValueProvider> actual);
    ~AnimatedCoinsValueProvider() override;
    AnimatedCoinsValueProvider(const AnimatedCoinsValueProvider&) = delete;
    AnimatedCoinsValueProvider& operator=(const AnimatedCoinsValueProvider&) = delete;

    bool IsEnabled() const override;
    std::int32_t Count() const override { return _visibleValue; }
    Base::Event<const CoinTransactionData&>& ValueUpdated() override { return _valueUpdated; }

    bool ShowActualValue() const { return _showActualValue; }
    // Turning it on shows the followed value at once.
    void SetShowActualValue(bool value);
    std::int32_t VisibleValue() const { return _visibleValue; }
    // Raises ValueUpdated (previous, new, Other).
    void SetVisibleValue(std::int32_t value);

    // Shows `from` and counts to `to` over `seconds`, each step rounded to
    // the nearest whole number (halves to even); at the end it follows the
    // real value again and calls `onComplete`. A running count is killed
    // first, without its completion.
    Engine::Tween Animate(std::int32_t from, std::int32_t to, float seconds,
                          std::function<void()> onComplete = {});

    // A count's step as shown: the nearest whole number, halves to even.
    static std::int32_t StepValue(float value);

    // Stops following and kills a running count without completing it.
    void Dispose();

private:
    void OnActualUpdated(const CoinTransactionData& transaction);

    std::shared_ptr<ICoinsValueProvider> _actual;
    std::int32_t _visibleValue = 0;
    bool _showActualValue = false;
    Engine::Tween _tween;
    Base::Subscription _following;
    Base::Event<const CoinTransactionData&> _valueUpdated;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Corvane::Tallyrun::Coins
