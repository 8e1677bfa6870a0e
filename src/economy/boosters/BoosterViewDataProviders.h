/*
 * Supplies the booster buttons with their amount, price and reward through one provider interface.
 * The hint and hammer providers share a profile-backed base that can also be written through
 * IBoosterBuyer, while the add provider only reads the running game's profile. Controllers reach
 * the buyer side by a dynamic_cast, so a provider without that interface cannot be charged.
 * Subscriptions are made during construction and held as members, so they end with the provider.
 */
#pragma once

#include "base/Subscription.h"
#include "economy/api/BoosterType.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IStoreRepository.h"
#include "economy/boosters/BoosterServices.h"
#include "economy/boosters/IBoosterViewDataProvider.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/api/IGameProfileManager.h"
#include "session/api/platform/IConfigController.h"

#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

// A held booster of the user profile (hints or hammers): raises AmountChanged
// when its field is announced and, when boosters could be bought at
// creation, on every change of the coins. Follows until destroyed.
class ProfileBoosterViewDataProvider : public IBoosterViewDataProvider, public IBoosterBuyer {
public:
    ProfileBoosterViewDataProvider(const BoosterServices& services, BoosterType type);

    std::int32_t CurrentAmount() const override { return CurrentAmountChangeable(); }
    // Leaves the decision to the store instead of comparing GetPrice with the balance here.
    bool IsEnoughCoinsToBuy() const override { return _services.Store->CanBuyBooster(_type); }
    // Tells what kind of booster this is, not whether the user can pay now.
    bool IsPurchasable() const override { return true; }
    std::int32_t GetPrice() const override { return _services.Coins->GetBoosterPrice(_type); }
    std::int32_t CurrentAmountChangeable() const override;
    void SetCurrentAmountChangeable(std::int32_t value) override;
    // Never a negative amount, whatever the price reads.
    void BuyBooster() override;

private:
    // A copy, so the provider shares ownership of the services and does not depend on the caller's
    // struct living on.
    const BoosterServices _services;
    const BoosterType _type;
    // Declared last and so destroyed first: the handlers capture this provider and must go before
    // the services they came from.
    std::vector<Base::Subscription> _subscriptions;
};

// Hints: "hints_rewarded" (3) per advert, placement "game_booster".
class HintViewDataProvider final : public ProfileBoosterViewDataProvider {
public:
    static constexpr const char* ConfigParamRewardedHintsCount = "hints_rewarded";
    static constexpr std::int32_t DefaultReward = 3;

    explicit HintViewDataProvider(const BoosterServices& services)
        : ProfileBoosterViewDataProvider(services, BoosterType::Hint), _config(services.Config) {}

    std::int32_t GetAddedCount() const override {
        // Asked for at each call and not stored, so the grant uses the value the config gives at
        // that moment.
        return _config->GetConfigValue(ConfigParamRewardedHintsCount, DefaultReward);
    }
    std::string RewardedPlacement() const override { return "game_booster"; }

private:
    // Held separately because the base keeps its copy of the services private.
    const std::shared_ptr<Platform::IConfigController> _config;
};

// Hammers: "hammer_reward" (1) per advert, placement "game_hammer".
class HammerViewDataProvider final : public ProfileBoosterViewDataProvider {
public:
    explicit HammerViewDataProvider(const BoosterServices& services)
        : ProfileBoosterViewDataProvider(services, BoosterType::Hammer), _params(services.Params) {}

    std::int32_t GetAddedCount() const override { return _params->GetHammerRewardCount(); }
    std::string RewardedPlacement() const override { return "game_hammer"; }

private:
    const std::shared_ptr<const Economy::ExtendedParamsProvider> _params;
};

// The adds left in the running game; never bought nor rewarded.
class AddButtonViewDataProvider final : public IBoosterViewDataProvider {
public:
    // The second initializer uses the _gameProfile member, since the parameter has been moved from
    // by then. This relies on _gameProfile being declared before _addsLeftChanged.
    explicit AddButtonViewDataProvider(std::shared_ptr<Data::IGameProfileManager> gameProfile)
        : _gameProfile(std::move(gameProfile)),
          _addsLeftChanged(_gameProfile->SubscribeAddsLeftChanged([this] { _amountChanged.Invoke(); })) {}

    std::int32_t GetAddedCount() const override { return 0; }
    std::int32_t CurrentAmount() const override { return _gameProfile->Data().AddsLeft(); }
    bool IsEnoughCoinsToBuy() const override { return false; }
    std::string RewardedPlacement() const override { return {}; }
    bool IsPurchasable() const override { return false; }
    std::int32_t GetPrice() const override { return 0; }

private:
    const std::shared_ptr<Data::IGameProfileManager> _gameProfile;
    // As the later member it is destroyed first, while the profile manager is still held.
    const Base::Subscription _addsLeftChanged;
};

} // namespace Corvane::Tallyrun::Boosters
