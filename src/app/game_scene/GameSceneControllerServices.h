#pragma once

#include "events/framework/api/EventModuleIdentity.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "platform/api/IVaneAbController.h"
#include "session/controller/GameControllerServices.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToGameplay.h"

#include <functional>
#include <memory>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IRewardedWrapper;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::GameUi {

class BoardViewProvider;

// What the game scene takes from the project and the scene when it starts.
// Game holds what the game controller is made with (its required services
// as GameControllerServices says); the rest may be empty, with the meaning
// given beside it; Configure puts a null object or a callback with that
// meaning in the place of each empty one it calls.
struct GameSceneControllerServices {
    Gameplay::GameControllerServices Game;
    // The scene's view-to-gameplay bus and board lock; both required.
    std::shared_ptr<Gameplay::SignalsToGameplay> Gameplay;
    std::shared_ptr<Gameplay::GameUiLocker> UiLocker;
    // Handed the bus and the lock when the game starts, for the board-side
    // windows; the frame loop reads the lock from it. Empty: the scene's own.
    std::shared_ptr<GameUi::BoardViewProvider> BoardViewProvider;
    // The scene's window manager; required.
    VaneUI::IWindowsManager* WindowsManager = nullptr;
    // The A/B groups (the drag-select test); empty: no tests.
    std::shared_ptr<Platform::IVaneAbController> AbController;
    // The remote "drag_select_enabled"; empty: off.
    std::function<bool()> IsDragSelectEnabled;
    // Whether an interstitial or rewarded advert is on screen; empty: there
    // is no adverts manager, and no play time is counted.
    std::function<bool()> IsAdvertShown;
    // The rate-us logic counts a success or a failure; empty: nothing.
    std::function<void(bool isWin)> RegisterRateUsEvent;
    // The "game_win" interstitial gate: runs `onFinish` when the advert is
    // over, at once when none is due; empty: at once.
    std::function<void(bool isDailyChallenge, std::function<void()> onFinish)> ShowWinAdIfNeeded;
    // The gate's take-down at unload; may be empty.
    std::function<void()> DisposeWinAdGate;
    // Whether the game scene is still the active scene; empty: yes.
    std::function<bool()> IsGameSceneActive;
    // The event modules' win-screen widgets and wallets; empty: none.
    std::shared_ptr<Events::IEventsPublicApiUi> EventsUi;
    // Who the installed event modules are (where their cards stand); null without the framework.
    std::shared_ptr<const EventModuleIdentities> EventModules;
    // The rewarded adverts that double a wallet's income; empty: no
    // doubling is offered.
    std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
    // The language of the wallets' counters; empty: no counter texts.
    std::shared_ptr<const Localization::ILocalizationController> Localization;
    // Whether the device is a tablet (orientation changes are followed).
    bool IsTablet = false;
};

} // namespace Corvane::Tallyrun::GameUi
