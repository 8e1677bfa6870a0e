/*
 * Adds the main menu's windows in the first round and, in the second, builds the menu services
 * that later parts extend. What the game side needs is gathered into one MenuGame, adverts and
 * sounds into one MenuShell, and the rest is set field by field. This part stands first in the
 * list, so the Bind of DailyChallengePart and MeScreenPart can use s.Menu without a null check.
 */
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "core/api/IGlobalParametersController.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "menus/main_menu/MainMenuTemplate.h"
#include "menus/main_menu/MenuGame.h"
#include "menus/main_menu/MenuServices.h"
#include "menus/main_menu/MenuShell.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "platform/api/IVaneZendesk.h"
#include "records/user/UserProfileManager.h"
#include "session/api/avatars/IAvatarsController.h"
#include "session/api/events/IEventsCoreWrapper.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/api/platform/IAdsManagerTallyrun.h"
#include "session/api/platform/IGameAnalyticsSender.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/preparation/GameManager.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The main menu, and its restart confirmation and loader popups.
void AddMainMenuWindows(MenuSceneServices&, VaneUI::UiSceneSettings& windows) {
    Menus::MainMenuTemplate::AddTo(windows);
    Menus::MenuWindowsTemplates::AddMenuWindowsTo(windows);
}

// The menus' services over the project's; the parts after it add theirs.
void BindMainMenu(MenuSceneServices& s) {
    Menus::MenuGame::Parts game;
    game.Games = s.Games;
    game.UserProfile = s.UserProfile;
    game.GameProfile = s.GameProfile;
    game.HighScores = s.HighScores;
    game.GlobalParameters = s.GlobalParameters;
    game.ChooseBonus = s.ChooseBonus;
    game.ExtraChallenge = s.ExtraChallenge;
    game.EventsCore = s.EventsCore;
    game.Analytics = s.Analytics;
    auto services =
        std::make_shared<Menus::MenuServices>(std::make_shared<Menus::MenuGame>(std::move(game)),
                                              std::make_shared<Menus::MenuShell>(s.Adverts, s.Sounds));
    // Resolved at each call, so callers must be ready for null.
    services->WindowsManager = [handle = Engine::Handle<VaneUI::WindowsManager>(
                                    s.Windows)]() -> VaneUI::IWindowsManager* { return handle.Get(); };
    // Without a controller the windows keep their default, the texts' keys.
    if (s.Localization) {
        services->Localization = s.Localization;
    }
    // The provider works over the facade, so without one the field keeps the default from
    // MenuServices.
    if (s.Coins) {
        services->Coins = std::make_shared<Coins::ActualCoinsValueProvider>(s.Coins);
    }
    // Copied as found: a module that is not in this run leaves null here.
    services->EventsUi = s.EventsUi;
    services->Tournaments = s.Tournaments;
    services->Avatars = s.AvatarsApi;
    if (s.SupportDesk) {
        services->SupportDesk = s.SupportDesk;
    }
    // Stored once the project's services are in. Fields such as MeWindow and OpenContinueOrRestart
    // are still unset and wait for the Bind of the parts that own them.
    s.Menu = std::move(services);
}

} // namespace

const MenuScenePart MainMenuPart{AddMainMenuWindows, BindMainMenu};

} // namespace Corvane::Tallyrun::MenuScene
