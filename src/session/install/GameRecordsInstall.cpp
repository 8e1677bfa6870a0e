/*
 * Creates the long-lived objects of a game and binds them into the context. The records come
 * first, built over one data provider and returned together; the game manager is then made from
 * that returned set. The mode services are one shared object that the strategies receive early and
 * that is filled in further as its parts come into being. Events and view signals are installed
 * separately, each as a single object bound under two interfaces.
 */
#include "session/install/GameRecordsInstall.h"

#include "core/api/NoGameErrors.h"
#include "core/di/ServiceBinding.h"
#include "economy/extra_challenge/ExtraChallengeDataManager.h"
#include "records/balance/GameSettings.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/settings/GameBalanceLoader.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameModeServices.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "session/signals/SignalsToView.h"

namespace Corvane::Tallyrun::Gameplay {

using Core::DI::BindService;

GameRecords Install(Core::ContextBase& context, const GameRecordsInstallDeps& deps) {
    GameRecords made;
    auto balanceLoader = std::make_shared<GameBalanceLoader>(
        GameBalanceFolders{deps.GameResources, deps.Assets, deps.Persistent}, deps.Errors);
    made.GameProfile = std::make_shared<Data::GameProfileManager>(deps.Binary, balanceLoader);
    // Default settings go in before the profile is bound, so whoever resolves it from the context
    // finds settings already there.
    made.GameProfile->SetGameSettings(std::make_shared<GameSettings>());
    BindService<Data::GameProfileManager>(context, made.GameProfile);
    made.Stages = std::make_shared<Data::StagesDataManager>(deps.Binary);
    BindService<Data::StagesDataManager>(context, made.Stages);
    made.Modes = std::make_shared<GameModeServices>();
    made.Modes->GameProfileManager = made.GameProfile;
    made.Modes->ExtendedParams = deps.ExtendedParams;
    // The strategies dereference Errors without a check. Assigning deps.Errors directly would
    // replace the struct's own default with null when no sender was given.
    made.Modes->Errors = Platform::NoGameErrors::Or(deps.Errors);
    // The strategies get the same Modes object that is returned in the records, not a snapshot
    // made here, which is why the clock can be put into it further down and other services after
    // this call.
    made.Strategies = std::make_shared<GameStrategyManager>(made.Modes);
    BindService<GameStrategyManager>(context, made.Strategies);
    Data::GameTimeManager::Notifications notifications;
    // These are raw pointers to events owned elsewhere; nothing here keeps the events alive.
    notifications.ApplicationQuitting = deps.ApplicationQuitting;
    notifications.FocusChanged = deps.FocusChanged;
    notifications.InterstitialStateChanged = deps.InterstitialStateChanged;
    notifications.RewardedStateChanged = deps.RewardedStateChanged;
    made.Times = std::make_shared<Data::GameTimeManager>(deps.Binary, notifications);
    made.Modes->GameTimeManager = made.Times;
    BindService<Data::GameTimeManager>(context, made.Times);
    made.GameModel = std::make_shared<Data::GameModelManager>(deps.Binary, deps.Errors);
    BindService<Data::GameModelManager>(context, made.GameModel);
    made.Matches = std::make_shared<GameMatchesAnalyticsManager>(deps.Binary);
    BindService<GameMatchesAnalyticsManager>(context, made.Matches);
    return made;
}

// Needs the records returned by the other overload, so that one has to run first; the type of the
// deps selects the overload.
void Install(Core::ContextBase& context, const GameManagerInstallDeps& deps) {
    GameManager::Services services;
    services.GameProfileManager = deps.Records.GameProfile;
    services.StagesDataManager = deps.Records.Stages;
    services.GameTimeManager = deps.Records.Times;
    services.GameStrategyManager = deps.Records.Strategies;
    services.GameModelManager = deps.Records.GameModel;
    services.MatchesAnalyticsManager = deps.Records.Matches;
    services.ExtraChallengeDataManager = deps.ExtraChallengeData;
    services.UserProfileManager = deps.UserProfile;
    services.ReloadGameScene = deps.ReloadGameScene;
    services.Errors = deps.Errors;
    BindService<GameManager>(context, std::make_shared<GameManager>(std::move(services)));
}

std::shared_ptr<GameEvents> InstallGameEvents(Core::ContextBase& context) {
    // Both interfaces must lead to the same object: an event raised through the invoker would not
    // reach the subscribers of a second instance.
    auto gameEvents = std::make_shared<GameEvents>();
    BindService<IGameEvents>(context, gameEvents);
    BindService<IGameEventsInvoker>(context, gameEvents);
    return gameEvents;
}

void InstallSignalsToView(Core::ContextBase& context) {
    // As with the game events, sender and receiver share one instance so that a signal sent on one
    // side arrives on the other.
    auto signals = std::make_shared<SignalsToView>();
    BindService<ISignalsToViewReceiver>(context, signals);
    BindService<ISignalsToViewSender>(context, signals);
}

} // namespace Corvane::Tallyrun::Gameplay
