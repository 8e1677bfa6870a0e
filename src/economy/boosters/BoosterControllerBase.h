#pragma once

#include "base/Subscription.h"
#include "economy/boosters/BoosterServices.h"
#include "economy/boosters/IBoosterButtonAnimator.h"
#include "economy/boosters/IBoosterViewController.h"
#include "session/api/IBoosterHost.h"
#include "session/api/NoBoosterHost.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

class BoosterFacade;

// Ties one booster button to its view data, the running game and the game's
// signals. Until a host is attached the booster acts on no game (see
// NoBoosterHost). Main thread only.
class BoosterControllerBase {
public:
    // Throws ArgumentNullException naming a missing service.
    explicit BoosterControllerBase(BoosterServices services);
    virtual ~BoosterControllerBase() = default;
    BoosterControllerBase(const BoosterControllerBase&) = delete;
    BoosterControllerBase& operator=(const BoosterControllerBase&) = delete;

    // The button and its animator; null until Init (and either may stay null).
    IBoosterViewController* View() const { return _button.get(); }
    IBoosterButtonAnimator* Animator() const { return _animator.get(); }
    virtual BoosterType Type() const = 0;

    std::int32_t CurrentValue() const { return DataProvider ? DataProvider->CurrentAmount() : 0; }
    // Shows or hides the button, makes a new provider and binds the button to it.
    void Activate(bool isEnabled);
    // Idempotent: a second Subscribe replaces the first one's handlers.
    void Subscribe();
    void Unsubscribe();
    void UpdateView();
    // The counter from `from` to `to` after 0.5 s, when there is an animator.
    void Animate(std::int32_t from, std::int32_t to);
    // Not owned; null detaches the running game.
    void AttachHost(Gameplay::IBoosterHost* host) { _host = host ? host : &_noGame; }
    void BlockUi(bool blocked);
    // The button's click: nothing while unwired or while the game ends.
    void OnClickBase();

    const std::shared_ptr<IBoosterViewDataProvider>& GetProvider() const { return DataProvider; }

protected:
    virtual std::shared_ptr<IBoosterViewDataProvider> GetDataProvider() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnClick() = 0;
    // Keeps the game window's button and animator (Init of each booster).
    void SetButton(std::shared_ptr<IBoosterViewController> button,
                   std::shared_ptr<IBoosterButtonAnimator> animator) {
        _button = std::move(button);
        _animator = std::move(animator);
    }

    Gameplay::IBoosterHost& Host() const { return *_host; }

    BoosterServices Services;
    std::shared_ptr<IBoosterViewDataProvider> DataProvider;

private:
    Gameplay::NoBoosterHost _noGame;
    Gameplay::IBoosterHost* _host = &_noGame;
    std::shared_ptr<IBoosterViewController> _button;
    std::shared_ptr<IBoosterButtonAnimator> _animator;
    std::vector<Base::Subscription> _baseSubscriptions;
};

// The base of the boosters that can be held, bought with coins or earned by
// a rewarded advert (hint and hammer).
class BoosterControllerWithAdsBase : public BoosterControllerBase, public IBoosterWithAds {
public:
    // `facade` owns this controller and holds the active booster.
    BoosterControllerWithAdsBase(BoosterServices services, BoosterFacade& facade)
        : BoosterControllerBase(std::move(services)), Facade(facade) {}

    // The provider as a buyer, or null.
    IBoosterBuyer* BoosterBuyer() const { return dynamic_cast<IBoosterBuyer*>(DataProvider.get()); }
    // No held booster: with enough coins, the effect and then the price;
    // otherwise a rewarded-advert request.
    void TryUseForCoinsOrRewarded();
    // One held booster for the effect; the count drops only after the effect
    // took place.
    bool ConsumeBooster(bool usedCoins);
    std::int32_t OnRewarded() override;

    // The rewarded-advert key.
    virtual std::string Placement() const = 0;

protected:
    // Performs the effect; answers whether it took place.
    virtual bool UseBooster(bool usedCoins) = 0;
    // Init of the hint and the hammer: a null hand state reads None.
    void SetButton(std::shared_ptr<IBoosterViewController> button,
                   std::shared_ptr<IBoosterButtonAnimator> animator,
                   std::function<HandState()> getOnboardingState) {
        BoosterControllerBase::SetButton(std::move(button), std::move(animator));
        _getOnboardingState = std::move(getOnboardingState);
    }
    HandState OnboardingState() const {
        return _getOnboardingState ? _getOnboardingState() : HandState::None;
    }

    BoosterFacade& Facade;

private:
    std::function<HandState()> _getOnboardingState;
};

} // namespace Corvane::Tallyrun::Boosters
