/*
 * Gathers the game's records, rules and signal services into one GameSceneServices value by
 * looking each up by its type. The lookups don't depend on one another and their results are
 * stored unchecked, so a reader has to test a pointer before using it. The struct is then passed
 * by reference to FindGameSceneShellServices, which calls the platform step and fills in the rest,
 * and the finished value goes back to the scene's start.
 */
#include "app/game_scene/parts/GameSceneServices.h"

#include "app/context/ProjectServices.h"
#include "core/api/IGlobalParametersController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/ISignalsToViewReceiver.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/controller/IGeneratorWrapper.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "session/seeds/FirstSessionProvider.h"
#include "session/seeds/StartConditionsManager.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

// The game's records and rules; the rest is in GameSceneShellServices.cpp
// (two units, so that neither compiles the whole project's headers).
GameSceneServices FindGameSceneServices() {
    // Context, Root and Assets keep their defaults here. SceneFrame::Make dereferences Context and
    // Root, so the caller has to set both before building the frame.
    GameSceneServices s;
    s.ViewReceiver = FindService<Gameplay::ISignalsToViewReceiver>();
    s.ViewSender = FindService<Gameplay::ISignalsToViewSender>();
    s.Events = FindService<Gameplay::IGameEvents>();
    s.EventsInvoker = FindService<Gameplay::IGameEventsInvoker>();
    s.Models = FindService<Data::GameModelManager>();
    s.GameProfile = FindService<Data::GameProfileManager>();
    s.UserProfile = FindService<Data::UserProfileManager>();
    s.HighScores = FindService<Data::HighScoresFacade>();
    s.Stages = FindService<Data::StagesDataManager>();
    s.GameTime = FindService<Data::GameTimeManager>();
    s.Games = FindService<Gameplay::GameManager>();
    s.GameMode = FindService<Gameplay::GameStrategyManager>();
    s.Matches = FindService<Gameplay::GameMatchesAnalyticsManager>();
    s.StartConditions = FindService<Gameplay::StartConditionsManager>();
    s.Generator = FindService<Generators::IGeneratorWrapper>();
    s.FirstSession = FindService<Generators::FirstSessionProvider>();
    s.Params = FindService<Economy::ExtendedParamsProvider>();
    s.GlobalParameters = FindService<IGlobalParametersController>();
    // The shell step makes fallbacks for Touch, BoardViewProvider and Tutorials, so those three
    // are non-null once it returns.
    FindGameSceneShellServices(s);
    return s;
}

} // namespace Corvane::Tallyrun::GameUi
