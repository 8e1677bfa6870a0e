#pragma once

#include "base/Event.h"
#include "economy/api/IAnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/ICoinsValueProvider.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Coins {

class AnimatedCoinsValueProvider;
class ICoinsFacade;

// The coins value of the game screen: one animated value over the real
// balance, shared by every part of the screen, shown only while coins are on
// and the game screen's counter is switched on ("coins_gameview_enabled").
// Coins granted on the screen count up on it (Animate) before they are added.
// A coin box's coins, added as its game ends, are counted in by the box's own
// popup over the result screen: until that popup has shown, this count stays
// at the balance before them.
class GameViewCoinsValueProvider final : public ICoinsValueProvider, public IAnimatedCoinsValueProvider {
public:
    // Null is ArgumentNullException naming it.
    GameViewCoinsValueProvider(std::shared_ptr<ICoinsFacade> coinsFacade,
                               std::shared_ptr<ICoinsValueProvider> actual);
    ~GameViewCoinsValueProvider() override;

    bool IsEnabled() const override;
    std::int32_t Count() const override;
    Base::Event<const CoinTransactionData&>& ValueUpdated() override;
    // Completes when the count ends or is cut short by another; the shown
    // value then follows the real balance again.
    Core::Tasks::Task<> Animate(std::int32_t from, std::int32_t to, float seconds) override;

    // Made on first use, following the real balance.
    AnimatedCoinsValueProvider& AnimatedProvider() const;

private:
    std::shared_ptr<ICoinsFacade> _coins;
    // The box's coins not yet shown by its popup.
    std::int32_t HeldBoxCoins() const;

    std::shared_ptr<ICoinsValueProvider> _actual;
    mutable std::unique_ptr<AnimatedCoinsValueProvider> _animated;
    mutable std::int32_t _heldBoxCoins = 0;
    Base::Subscription _boxGains;
};

} // namespace Corvane::Tallyrun::Coins
