#pragma once

#include "core/api/GameStartPlacement.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "events/framework/api/EventModuleIdentity.h"
#include "platform/api/IBannerTypeProvider.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/api/IGameTimeManager.h"
#include "records/stats/LevelStatsManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGameData.h"
#include "session/api/events/EventPlayRequest.h"
#include "session/api/platform/IAdsManagerTallyrun.h"
#include "session/api/platform/IVaneCrashlytics.h"
#include "storage/legacy/LiveOpsController.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Events::Binding {

// How an event level starts, as the screens above the binding do it. An
// empty function does nothing (answers false, none).
struct EventsLevelStart {
    // Prepares the game of that type with that data (the default game's
    // reset included).
    std::function<void(Gameplay::GameType, std::shared_ptr<Gameplay::IGameData>)> PrepareGame;
    // Shows the "game_start" interstitial; true when one shows, then
    // `onClosed` runs once it has closed.
    std::function<bool(std::function<void()> onClosed)> ShowGameStartInterstitial;
    std::function<void(GameStartPlacement)> LoadGameScene;
    // The continue-or-restart sheet as a popup, anchored at the play button
    // on tablets.
    std::function<void(const EventPlayRequest&, std::function<void()> restart, std::function<void()> resume)>
        OpenContinueOrRestart;
    std::function<void(Gameplay::GameType, const std::optional<std::string>& levelId)> SetGameId;
    // The stage-finish (not won, numbers left) and "level_restarted"
    // game-finish reports of the current game.
    std::function<void(Gameplay::GameType)> SendRestartAnalytics;
    // Deletes the current saved game; its stages go too unless kept.
    std::function<void(bool keepStages)> DeleteSavedGame;
    std::function<void(Gameplay::GameType, GameStartPlacement, std::shared_ptr<Gameplay::IGameData>,
                       bool hasProgress, bool restartPlacement)>
        StartGameWithInterstitial;
    // Games played since the app came to the front.
    std::function<std::int32_t()> PlayTimesInCurrentSession;
};

// What the binding is built with. The game's records are required; the
// rest may be null (its part then does nothing or answers 0).
struct EventsBindingServices {
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::shared_ptr<Data::IGameProfileManager> GameProfile;
    std::shared_ptr<Data::IGameModelManager> GameModel;
    std::shared_ptr<Data::IGameTimeManager> GameTime;
    std::shared_ptr<Data::LevelStatsManager> LevelStats;
    std::shared_ptr<Economy::ExtendedParamsProvider> Params;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<Platform::IAdsManagerTallyrun> Ads;
    std::shared_ptr<const Platform::IBannerTypeProvider> BannerType;
    // The finished events of the earlier live-ops module; none when absent.
    std::function<std::shared_ptr<const std::vector<LiveOps::LiveOpsFinishedEvent>>()> LegacyFinishedEvents;
    // The game's persistent folder, where "save/game/..." lives.
    std::filesystem::path PersistentDirectory;
    EventsLevelStart LevelStart;
    // Screens: whether the main menu (on top) or the win screen may show a
    // popup now, the win screen's own popup door, the windows.
    std::function<bool()> MainMenuMayShowPopup;
    std::function<bool()> WinScreenMayShowPopup;
    std::function<VaneUI::IWindowsManager*()> WindowsManager;
    std::function<void()> OpenMainMenu;
    std::function<void()> Back;
    // Where broken level packs and failed lookups are reported; null: not
    // reported.
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors;
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
    // Who the installed event modules are: how their levels start, their
    // segments, what a game's end tells them. A type none of them names
    // plays the ordinary game from the main screen.
    EventModuleIdentities Modules;
};

} // namespace Corvane::Tallyrun::Events::Binding
