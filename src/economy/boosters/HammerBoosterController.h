#pragma once

#include "economy/api/IBoosterFacade.h"
#include "economy/boosters/BoosterControllerBase.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Boosters {

class BoosterFacade;
class HintBoosterController;

// The hammer: the button switches hammer mode on (held, or paid with coins
// at the hit, or earned by a rewarded advert) and the next tapped cell
// closes as if matched with itself.
class HammerBoosterController final : public BoosterControllerWithAdsBase, public IHammerBoosterController {
public:
    HammerBoosterController(BoosterServices services, BoosterFacade& facade);

    BoosterType Type() const override { return BoosterType::Hammer; }
    std::string Placement() const override { return "game_hammer"; }

    // Hidden in tutorial games, while "hammer_enabled" is off and until the
    // game after the one that finished the add onboarding.
    void Init(std::shared_ptr<IBoosterViewController> button,
              std::shared_ptr<IBoosterButtonAnimator> animator,
              std::function<HandState()> getOnboardingState);
    void SetHintController(HintBoosterController* hint) { _hint = hint; }

    void HammerActivate();
    void HammerDeactivate();
    // The hit, called by the selection controller: pays, reports and leaves
    // hammer mode. The cell closes even when nothing could be paid.
    void OnBoosterUsed() override;
    bool IsHammerButtonHintMustBeShown() const override;
    void RemoveHammerOnboardingRule();
    std::optional<Gameplay::CellId> TryToFindCellForHammer() const;

protected:
    std::shared_ptr<IBoosterViewDataProvider> GetDataProvider() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnClick() override;
    bool UseBooster(bool usedCoins) override;

private:
    void EnableHammerMode();
    void AddHammerOnboardingRule();

    HintBoosterController* _hint = nullptr;
    Gameplay::BoardAllowanceRulePtr _hammerOnboardingRule;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Boosters
