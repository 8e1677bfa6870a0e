/*
 * Builds the tutorial manager with a set of callbacks that lead out of a tutorial, then binds it
 * and an analytics sender that reads from it. The callbacks look their services up or inspect the
 * top window only when they run, because the binding happens during start-up. The manager must
 * exist before the sender, which holds a weak pointer to it.
 */
#include "app/context/ProjectServices.h"
#include "app/game_scene/GameSceneSetup.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/window/GameWindowController.h"
#include "game_ui/window/GameWindowServices.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "platform/api/ITutorialAnalyticsSender.h"
#include "platform/game_analytics/TutorialAnalyticsSender.h"
#include "records/game/GameProfileManager.h"
#include "records/game/MainWindowArgs.h"
#include "session/api/IBoardViewController.h"
#include "session/preparation/GameManager.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

void BindTutorialManager(Core::ContextBase& context, ::Corvane::Utils::RoutineManager& routines) {
    TutorialManager::Services roads;
    // Only the address is stored here, so the routine manager must outlive the use the tutorial
    // manager makes of it.
    roads.Routines = &routines;
    roads.PrepareGame = [](Gameplay::GameType gameType, std::shared_ptr<Gameplay::IGameData> gameData) {
        // Without a bound game manager the call does nothing, and no game is prepared.
        if (const auto games = FindService<Gameplay::GameManager>()) {
            games->PrepareGame(gameType, gameData, true);
        }
    };
    roads.SetDefaultMainWindowArgs = [] {
        if (const auto profile = FindService<Data::GameProfileManager>()) {
            profile->SetMainWindowArgs(
                std::make_shared<Data::MainWindowArgs>(Gameplay::GameType::Default, false, nullptr));
        }
    };
    roads.OpenGameSettings = [](VaneUI::IWindowsManager& windows) {
        // The cast doubles as a check: if the top window is of another kind, or there is none, no
        // settings are opened, but the appear animation is still skipped below.
        if (const auto window = std::dynamic_pointer_cast<GameWindowController>(windows.GetTop())) {
            window->OpenSettingsWindow(true);
        }
        // Find gives the services by value: keep them while the board is used.
        const auto services = GameWindowServices::Find();
        services->BoardViewController->SkipAppearAnimation();
    };
    roads.OpenMenuSettings = [](VaneUI::IWindowsManager& windows) {
        if (const auto menu = std::dynamic_pointer_cast<Menus::MainMenuWindowController>(windows.GetTop())) {
            menu->OpenSettings(true);
        }
    };
    roads.OpenMeTab = [](VaneUI::IWindowsManager& windows) {
        if (const auto menu = std::dynamic_pointer_cast<Menus::MainMenuWindowController>(windows.GetTop())) {
            menu->OpenMeTab();
        }
    };
    auto manager = std::make_shared<TutorialManager>(std::move(roads));
    BindService<TutorialManager>(context, manager);
    // The weak pointer keeps the sender from extending the manager's life; once the manager is
    // gone, the placement is an empty string.
    auto analytics = std::make_shared<Platform::TutorialAnalyticsSender>([weak = std::weak_ptr(manager)] {
        const auto live = weak.lock();
        return live ? live->PlacementAnalyticsString() : std::string();
    });
    BindService<Platform::ITutorialAnalyticsSender>(context, analytics);
}

} // namespace Corvane::Tallyrun::GameUi
