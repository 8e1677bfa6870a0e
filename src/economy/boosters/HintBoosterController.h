#pragma once

#include "economy/boosters/BoosterControllerBase.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Boosters {

class BoosterFacade;
class HammerBoosterController;

// The hint button: shows a matchable pair, paid from the hints held, with
// coins or by a rewarded advert, and only when a pair was found; without a
// pair it points at the add button. During the add and hammer onboardings
// it leads the player to those buttons.
class HintBoosterController final : public BoosterControllerWithAdsBase {
public:
    static constexpr const char* TooltipAddKey = "tooltip_hint";
    static constexpr const char* TooltipHammerKey = "game_screen_hammer_hint";
    static constexpr const char* TooltipAddKeyCopy = "game_screen_copy_hint";

    HintBoosterController(BoosterServices services, BoosterFacade& facade);

    BoosterType Type() const override { return BoosterType::Hint; }
    std::string Placement() const override { return "game_booster"; }

    // The button and animator may be null; a null hand state reads None.
    void Init(std::shared_ptr<IBoosterViewController> button,
              std::shared_ptr<IBoosterButtonAnimator> animator,
              std::function<HandState()> getOnboardingState);
    void SetHammerController(HammerBoosterController* hammer) { _hammer = hammer; }

    // At the end of preparing a new game: free hints for a player who has
    // none and cannot buy any.
    void TryAddBonusHints(bool isGameWindowOpen);
    void HideHints();
    bool HasHints() const;
    bool IsAddButtonHintMustBeShown() const;
    bool IsHammerButtonHintMustBeShown() const;

protected:
    std::shared_ptr<IBoosterViewDataProvider> GetDataProvider() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnClick() override;
    bool UseBooster(bool usedCoins) override;

private:
    void TryPlayHintAnimation(bool hasPair, std::function<void()> onTooltipShown, bool isOnboarding);

    HammerBoosterController* _hammer = nullptr;
    bool _isNeedShowNoPairAnimations = true;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Boosters
