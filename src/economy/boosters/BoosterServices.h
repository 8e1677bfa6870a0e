#pragma once

#include "economy/api/HandState.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/store/StoreRepository.h"
#include "platform/api/IConfigController.h"
#include "platform/api/IGameAnalyticsSender.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "session/api/ISignalsToGameplaySender.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"

#include <cstdint>
#include <functional>
#include <memory>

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
    std::shared_ptr<const Economy::StoreRepository> Store;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Gameplay::IGameEventsInvoker> GameEventsInvoker;
    std::shared_ptr<Gameplay::ISignalsToViewSender> ViewSender;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> ViewReceiver;
    std::shared_ptr<Gameplay::ISignalsToGameplaySender> GameplaySender;
    std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> GameplayReceiver;
    std::function<bool()> IsGameWindowOnTop;

    // Throws ArgumentNullException naming the first missing service.
    void Require() const;
};

} // namespace Corvane::Tallyrun::Boosters
