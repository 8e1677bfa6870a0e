/*
 * Builds the booster facade for the game scene from services the scene has already gathered.
 * BindBoosters copies them into one bundle, adds a test for the top window and leaves the facade
 * in s.Boosters. The part has no windows of its own to add, so its work falls in the Bind round.
 */
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/GameSceneServices.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/ui/store/StoreRepository.h"
#include "game_ui/window/GameWindowController.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/IGameEventsInvoker.h"
#include "session/api/platform/IConfigController.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/signals/SignalsToGameplay.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void BindBoosters(GameSceneServices& s) {
    Boosters::BoosterServices boosters;
    boosters.Params = s.Params;
    boosters.Config = s.Config;
    boosters.UserProfile = s.UserProfile;
    boosters.GameProfile = s.GameProfile;
    boosters.GameModel = s.Models;
    boosters.Coins = s.Coins;
    boosters.Store = s.Store;
    boosters.Analytics = s.Analytics;
    boosters.Errors = s.Errors;
    boosters.GameEvents = s.Events;
    boosters.GameEventsInvoker = s.EventsInvoker;
    boosters.ViewSender = s.ViewSender;
    boosters.ViewReceiver = s.ViewReceiver;
    // Both ends take the same s.Gameplay, so what the boosters send and what they listen to pass
    // through one object.
    boosters.GameplaySender = s.Gameplay;
    boosters.GameplayReceiver = s.Gameplay;
    // Asks the window manager at each call, so the answer follows the windows as they open and
    // close. An empty top, or a window of another type, makes the cast null and the answer false.
    boosters.IsGameWindowOnTop = [windows = s.Windows] {
        return dynamic_cast<GameWindowController*>(windows->GetTop().get()) != nullptr;
    };
    s.Boosters = std::make_shared<Boosters::BoosterFacade>(std::move(boosters));
}

} // namespace

const GameScenePart BoostersPart{nullptr, BindBoosters};

} // namespace Corvane::Tallyrun::GameUi
