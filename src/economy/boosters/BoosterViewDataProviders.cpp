/*
 * Checks the shared services and implements the provider that reads and writes one held booster,
 * hints or hammers, in the user profile. The provider turns profile and coin changes into its own
 * amount event, which carries no value. Setting the count and paying coins are separate steps, and
 * the caller picks one.
 */
#include "economy/boosters/BoosterViewDataProviders.h"

#include "core/data/RequiredArgument.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IStoreRepository.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/api/IGameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/platform/IConfigController.h"

#include <algorithm>

namespace Corvane::Tallyrun::Boosters {

// The first null pointer in this order is the one reported. Errors is left out because
// BoosterControllerBase fills it in, and IsGameWindowOnTop because it may be empty.
void BoosterServices::Require() const {
    using DataManagement::RequiredArgument;
    RequiredArgument(Params, "extendedParamsProvider");
    RequiredArgument(Config, "configController");
    RequiredArgument(UserProfile, "userProfileManager");
    RequiredArgument(GameProfile, "gameProfileManager");
    RequiredArgument(GameModel, "gameModelManager");
    RequiredArgument(Coins, "coinsFacade");
    RequiredArgument(Store, "storeRepository");
    RequiredArgument(Analytics, "gameAnalyticsSender");
    RequiredArgument(GameEvents, "gameEvents");
    RequiredArgument(GameEventsInvoker, "gameEventsInvoker");
    RequiredArgument(ViewSender, "signalsToViewSender");
    RequiredArgument(ViewReceiver, "signalsReceiver");
    RequiredArgument(GameplaySender, "signalsToGameplaySender");
    RequiredArgument(GameplayReceiver, "signalsToGameplayReceiver");
}

ProfileBoosterViewDataProvider::ProfileBoosterViewDataProvider(const BoosterServices& services,
                                                               BoosterType type)
    : _services(services), _type(type) {
    // A view of a string literal, so the handler can keep it after the constructor returns. A type
    // other than Hint counts as hammers, here and in the methods below.
    const std::string_view property = type == BoosterType::Hint ? "Hints" : "Hammers";
    _subscriptions.push_back(_services.UserProfile->PropertyChanged.Subscribe(
        [this, property](const auto&, std::string_view name) {
            if (name == property) {
                _amountChanged.Invoke();
            }
        }));
    // Decided once: a user who becomes eligible later gets no coin updates from this provider.
    if (_services.Store->IsUserEligibleToBuyBoosters()) {
        _subscriptions.push_back(_services.Coins->CountChanged().Subscribe(
            [this](const Coins::CoinTransactionData&) { _amountChanged.Invoke(); }));
    }
}

std::int32_t ProfileBoosterViewDataProvider::CurrentAmountChangeable() const {
    return _type == BoosterType::Hint ? _services.UserProfile->Hints() : _services.UserProfile->Hammers();
}

void ProfileBoosterViewDataProvider::SetCurrentAmountChangeable(std::int32_t value) {
    _services.UserProfile->Set(_type == BoosterType::Hint ? &UserData::UserProfileData::Hints
                                                          : &UserData::UserProfileData::Hammers,
                               value);
}

void ProfileBoosterViewDataProvider::BuyBooster() {
    // Neither checks the balance nor adds to the held count; the controllers test
    // IsEnoughCoinsToBuy before they call. A price of -5 is passed on as 0.
    _services.Coins->SubtractCoins(std::max(GetPrice(), 0),
                                   _type == BoosterType::Hint ? "hint" : "hammer_booster");
}

} // namespace Corvane::Tallyrun::Boosters
