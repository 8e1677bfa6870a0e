#include "app/context/ProjectServices.h"
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/DailyChallengeAdapterUi.h"
#include "daily_challenge/ui/banner/DailyChallengeMenuBanner.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/banners/BannerSources.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/main_menu/MenuServices.h"
#include "records/game/GameProfileManager.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::MenuScene {

namespace {

namespace DC = DailyChallenge;
using UiElements::TabBarButtonType;

// Every window closed, then the main menu alone.
void ShowMainMenu(const Engine::Handle<VaneUI::WindowsManager>& windows) {
    if (VaneUI::WindowsManager* manager = windows.Get()) {
        manager->CloseAll();
        manager->Open<Menus::MainMenuWindowController>(std::make_shared<UI::EmptyTransition>(), false);
    }
}

// The game's side of the calendar in this scene: its windows, its back key
// to the main menu and its tab bar to the main menu or the Me window (read
// when clicked: the Me window's part is built after this one).
std::shared_ptr<DC::DailyChallengeAdapterUi> MakeAdapter(const MenuSceneServices& s) {
    const Engine::Handle<VaneUI::WindowsManager> windows(s.Windows);
    const std::weak_ptr<Menus::MenuServices> menu = s.Menu;
    DC::DailyChallengeAdapterUiServices services;
    services.WindowsManager = [windows]() -> VaneUI::IWindowsManager* { return windows.Get(); };
    services.OpenMainMenu = [windows, profile = std::weak_ptr<Data::GameProfileManager>(s.GameProfile)] {
        if (VaneUI::WindowsManager* manager = windows.Get()) {
            UI::WindowsManagerExtensions::OpenMainMenu(*manager, profile.lock().get());
        }
    };
    services.OpenMeWindow = [menu] {
        if (const auto menus = menu.lock(); menus && menus->MeWindow) {
            menus->MeWindow->OpenMeWindow();
        }
    };
    services.ShowMainMenuAlone = [windows] { ShowMainMenu(windows); };
    return std::make_shared<DC::DailyChallengeAdapterUi>(std::move(services));
}

// The daily challenge's calendar, when the start-up made the module.
void AddDailyChallengeWindows(MenuSceneServices&, VaneUI::UiSceneSettings& windows) {
    if (FindService<DC::DailyChallengeController>()) {
        DC::DailyChallengeCalendarTemplate::Register();
        DC::DailyChallengeCalendarTemplate::AddTo(windows);
    }
}

// Every opening of the calendar in this scene, and the main menu's
// DailyChallenge tab and the Me window's, which open it on the latest month
// with a day still to play.
void BindDailyChallenge(MenuSceneServices& s) {
    const std::shared_ptr<DC::DailyChallengeController> root = FindService<DC::DailyChallengeController>();
    if (!root || !s.Windows) {
        return;
    }
    const std::weak_ptr<DC::DailyChallengeController> weakRoot = root;
    const std::weak_ptr<Menus::MenuServices> menu = s.Menu;
    const std::shared_ptr<DC::DailyChallengeAdapterUi> adapter = MakeAdapter(s);
    // The module's layout components follow this scene's windows manager.
    root->SetAdapterUi(adapter);
    s.OpenDailyChallengeCalendar = [adapter, weakRoot,
                                    menu](DC::DailyChallengeCalendarOpener::OpenRequest request) {
        const auto module = weakRoot.lock();
        VaneUI::IWindowsManager* manager = adapter->GetWindowsManager();
        if (!module || !manager) {
            return false;
        }
        DC::DailyChallengeCalendarWindowSettings settings;
        settings.TabBarButtons = adapter->GetTabBarButtons();
        // Without a Me window (no settings services) its tab has nowhere to lead.
        if (const auto services = menu.lock(); !services || !services->MeWindow) {
            std::erase(settings.TabBarButtons, TabBarButtonType::Me);
        }
        settings.OnTabBarClick = [adapter](TabBarButtonType type) { adapter->OnTabBarClick(type); };
        settings.OnBackEscape = [adapter] { adapter->OnBackEscape(); };
        return DC::DailyChallengeCalendarOpener::OpenCalendar(*manager, *module, std::move(settings),
                                                              request);
    };
    s.Menu->IsDailyChallengeInitialized = [weakRoot] {
        const auto module = weakRoot.lock();
        return module && module->IsInitialized();
    };
    s.Menu->OpenDailyChallengeCalendar = [open = s.OpenDailyChallengeCalendar] {
        open({.ResetSelectedMonth = true, .Placement = DC::ShowCalendarPlacement::start_screen});
    };
    // The strip of this scene's main menu shows the card first.
    const auto banner = FindService<DC::DailyChallengeMenuBanner>();
    const auto sources = FindService<UI::Banners::BannerSources>();
    if (banner && sources) {
        banner->SetOpenCalendar(s.OpenDailyChallengeCalendar);
        sources->DailyChallenge = banner.get();
    }
}

} // namespace

const MenuScenePart DailyChallengePart{AddDailyChallengeWindows, BindDailyChallenge};

} // namespace Corvane::Tallyrun::MenuScene
