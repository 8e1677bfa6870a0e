#pragma once

#include "economy/api/HandState.h"

#include <cstdint>
#include <functional>
#include <memory>

// The services are only held here; a unit that calls one includes its header.
namespace Corvane::Platform {
class IConfigController;
class IGameAnalyticsSender;
class IGameErrorsAndExceptionsAnalyticsSender;
} // namespace Corvane::Platform

namespace Corvane::Tallyrun {
namespace Coins {
class ICoinsFacade;
}
namespace Data {
class IGameModelManager;
class IGameProfileManager;
class UserProfileManager;
} // namespace Data
namespace Economy {
class ExtendedParamsProvider;
class IStoreRepository;
} // namespace Economy
namespace Gameplay {
class IGameEvents;
class IGameEventsInvoker;
class ISignalsToGameplayReceiver;
class ISignalsToGameplaySender;
class ISignalsToViewReceiver;
class ISignalsToViewSender;
} // namespace Gameplay
} // namespace Corvane::Tallyrun

namespace Corvane::Tallyrun::Boosters {

// The services of one game scene that the boosters share. Every pointer is
// required except IsGameWindowOnTop (null: the game window is always on top).
struct BoosterServices {
    std::shared_ptr<const Economy::ExtendedParamsProvider> Params;
    // For "hints_rewarded", which is read unchecked.
    std::shared_ptr<Platform::IConfigController> Config;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<Data::IGameProfileManager> GameProfile;
    std::shared_ptr<const Data::IGameModelManager> GameModel;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<const Economy::IStoreRepository> Store;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Gameplay::IGameEventsInvoker> GameEventsInvoker;
    std::shared_ptr<Gameplay::ISignalsToViewSender> ViewSender;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> ViewReceiver;
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> GameplaySender;
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> GameplayReceiver;
    std::function<bool()> IsGameWindowOnTop;
    // Null: a hit that cannot be paid goes unreported.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;

    // Throws ArgumentNullException naming the first missing service.
    void Require() const;
};

} // namespace Corvane::Tallyrun::Boosters
