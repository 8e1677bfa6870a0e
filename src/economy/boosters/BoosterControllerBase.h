#pragma once

#include "base/Subscription.h"
#include "economy/boosters/BoosterServices.h"
#include "economy/boosters/BoosterViewController.h"
#include "session/state/RuntimeGameData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

// Ties one booster button to its view data, the running game and the game's
// signals. The running game (ReceiveGameplayData) must come before the
// first Subscribe. Main thread only.
class BoosterControllerBase {
public:
    // Throws ArgumentNullException naming a missing service.
    explicit BoosterControllerBase(BoosterServices services);
    virtual ~BoosterControllerBase() = default;
    BoosterControllerBase(const BoosterControllerBase&) = delete;
    BoosterControllerBase& operator=(const BoosterControllerBase&) = delete;

    // The button; null until Init.
    virtual BoosterViewController* View() const = 0;
    // May be null.
    virtual BoosterAnimationController* Animator() const = 0;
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
    void ReceiveGameplayData(std::shared_ptr<Gameplay::RuntimeGameData> data) { Data = std::move(data); }
    void BlockUi(bool blocked);
    // The button's click: nothing while unwired or while the game ends.
    void OnClickBase();

    const std::shared_ptr<IBoosterViewDataProvider>& GetProvider() const { return DataProvider; }

protected:
    virtual std::shared_ptr<IBoosterViewDataProvider> GetDataProvider() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnClick() = 0;

    BoosterServices Services;
    std::shared_ptr<IBoosterViewDataProvider> DataProvider;
    std::shared_ptr<Gameplay::RuntimeGameData> Data;

private:
    std::vector<Base::Subscription> _baseSubscriptions;
};

// The base of the boosters that can be held, bought with coins or earned by
// a rewarded advert (hint and hammer).
class BoosterControllerWithAdsBase : public BoosterControllerBase, public IBoosterWithAds {
public:
    using BoosterControllerBase::BoosterControllerBase;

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
};

} // namespace Corvane::Tallyrun::Boosters
