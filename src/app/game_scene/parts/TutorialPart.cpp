/*
 * Puts the tutorial into the game scene: its windows, the services they need, the controller that
 * runs beside a game, and the path from a tutorial game to its result. The part's two functions
 * run while the scene is built, windows first and services after; the scene's own methods serve a
 * game later on. The window's services go through the scene's context, while the controller is
 * handed its own set directly.
 */
#include "app/game_scene/parts/GameScene.h"
#include "app/game_scene/parts/GameSceneParts.h"
#include "app/game_scene/parts/SceneSprites.h"
#include "core/di/ContextBase.h"
#include "core/di/TypeKey.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "game_ui/board/ScreenImprovementsWrapper.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/tutorial/TutorialController.h"
#include "game_ui/board/tutorial/TutorialManager.h"
#include "game_ui/board/tutorial/TutorialServices.h"
#include "game_ui/window/tutorial/TutorialWindowController.h"
#include "game_ui/window/tutorial/TutorialWindowServices.h"
#include "game_ui/window/tutorial/TutorialWindowSettings.h"
#include "game_ui/window/tutorial/TutorialWindowTemplate.h"
#include "game_ui/window/win/WinScreenSettings.h"
#include "l10n/LocalizationControllerBase.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "platform/api/ITutorialAnalyticsSender.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewSender.h"
#include "session/controller/GameController.h"
#include "session/input/BoardAllowance.h"
#include "session/preparation/GameManager.h"
#include "session/signals/SignalsToGameplay.h"
#include "ui/runtime/UpdateProvider.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

void AddTutorialWindows(GameSceneServices& s, VaneUI::UiSceneSettings& windows) {
    TutorialWindowTemplate::Register(SceneSprite(s.Assets, "onboarding_hand"));
    TutorialWindowTemplate::AddTo(windows);
    // The tutorial window's skip popup is the menus' own (the panel sliced
    // outside its rounded corners, as the menu scene draws it).
    Menus::MenuWindowsTemplates::Register({ScenePanelSprite(s.Assets),
                                           SceneSprite(s.Assets, "loader_spinner"),
                                           SceneSprite(s.Assets, "app_icon")});
    Menus::MenuWindowsTemplates::AddSkipTutorialTo(windows);
}

// The window is opened with little more than the gameplay bus, so the rest waits in the context
// under the bundle's type. The pointers are copied as they stand now: a service set on the scene
// after this step does not reach the window.
void BindTutorial(GameSceneServices& s) {
    auto window = std::make_shared<TutorialWindowServices>();
    window->Params = s.Params;
    window->Localization = s.Localization;
    window->Routines = s.Routines;
    window->BoardViewController = s.Controller;
    window->Tutorial = s.Tutorials;
    window->SignalsReceiver = s.ViewReceiver;
    window->GameProfile = s.GameProfile;
    window->BoosterIcons = s.BoosterIcons;
    // The canvas is captured as it is at binding, so the board's tree must be built by then. The
    // function hides it and does not bring it back.
    window->HideSceneCanvas = [canvas = s.Tree.Canvas] { canvas->SetActive(false); };
    s.Context->Bind<TutorialWindowServices>(window);
}

} // namespace

const GameScenePart TutorialPart{AddTutorialWindows, BindTutorial};

// The controller belongs to one game: a new call replaces the one before. The update hub is
// dereferenced here, so it must exist before a game starts.
void GameScene::InitializeTutorial(const std::shared_ptr<Gameplay::GameController>& game,
                                   const std::shared_ptr<Gameplay::BoardAllowance>& allowance) {
    const GameSceneServices& s = Services;
    TutorialServices services;
    services.Params = s.Params;
    services.UserProfile = s.UserProfile;
    services.GameModel = s.Models;
    services.GameEvents = s.Events;
    services.SignalsToView = s.ViewSender;
    services.Games = s.Games;
    services.Manager = s.Tutorials;
    services.Analytics = s.TutorialAnalytics;
    services.Improvements = s.Improvements;
    services.Sounds = s.Sounds;
    services.Localization = s.Localization;
    services.Routines = s.Routines;
    _tutorial =
        std::make_unique<TutorialController>(game, allowance, *s.Update, s.Gameplay, std::move(services));
    // Called once the controller is stored, so code that runs from inside Initialize already finds
    // the member set.
    _tutorial->Initialize();
}

// Does nothing before the first InitializeTutorial. The controller is disposed but not destroyed
// here: it stays in the member until the next game replaces it or the scene goes.
void GameScene::DisposeTutorial() {
    if (_tutorial) {
        _tutorial->Dispose();
    }
}

void GameScene::OpenTutorialWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) {
    Services.Windows->Open<TutorialWindowController>(TutorialWindowSettings(gameplay), false);
}

// The skip popup closes first, showing the tutorial window again.
void GameScene::OpenTutorialWinScreen(WinScreenRequest request) {
    VaneUI::WindowsManager& windows = *Services.Windows;
    // The popup is known here by its type name and not by a class, so its key is looked up. If the
    // name has no key or the popup is not open, the close is skipped.
    if (const auto popup = Core::TypeKey::ForName(TutorialWindowController::SkipTutorialWindowType);
        popup && windows.IsOpened(*popup)) {
        windows.Close(*popup, true);
    }
    // The result is drawn inside the tutorial window. If that window is closed the request is
    // dropped, and no ordinary win screen opens in its place.
    if (!windows.IsOpened(Core::TypeKey::Of<TutorialWindowController>())) {
        return;
    }
    // The same settings serve the ordinary win screen, so both show the same cards for the same
    // request. A controller of another type casts to null and nothing is shown.
    if (const auto window = std::dynamic_pointer_cast<TutorialWindowController>(
            windows.GetController(Core::TypeKey::Of<TutorialWindowController>()))) {
        window->OpenWinScreen(MakeWinScreenSettings(request));
    }
}

} // namespace Corvane::Tallyrun::GameUi
