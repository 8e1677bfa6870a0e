#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"

#include "app/context/ProjectServices.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarOpener.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarTemplate.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/main_menu/MenuServices.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

namespace DC = DailyChallenge;
using UiElements::TabBarButtonType;

// The daily challenge's calendar, when the start-up made the module.
void AddWindows(MenuSceneServices&, VaneUI::UiSceneSettings& windows) {
    if (FindService<DC::DailyChallengeController>()) {
        DC::DailyChallengeCalendarTemplate::Register();
        DC::DailyChallengeCalendarTemplate::AddTo(windows);
    }
}

// Every window closed, then the main menu alone.
void ShowMainMenu(const Engine::Handle<VaneUI::WindowsManager>& windows) {
    if (VaneUI::WindowsManager* manager = windows.Get()) {
        manager->CloseAll();
        manager->Open<Menus::MainMenuWindowController>(std::make_shared<UI::EmptyTransition>(), false);
    }
}

// The main menu's DailyChallenge tab and the Me window's open the calendar
// on the month it last showed; its tab bar leads back to them.
void Bind(MenuSceneServices& s) {
    const std::shared_ptr<DC::DailyChallengeController> root = FindService<DC::DailyChallengeController>();
    if (!root || !s.Windows) {
        return;
    }
    const Engine::Handle<VaneUI::WindowsManager> windows(s.Windows);
    const std::weak_ptr<DC::DailyChallengeController> weakRoot = root;
    const std::weak_ptr<Menus::MenuServices> menu = s.Menu;
    s.Menu->IsDailyChallengeInitialized = [weakRoot] {
        const auto module = weakRoot.lock();
        return module && module->IsInitialized();
    };
    s.Menu->OpenDailyChallengeCalendar = [windows, weakRoot, menu] {
        const auto module = weakRoot.lock();
        VaneUI::WindowsManager* manager = windows.Get();
        if (!module || !manager) {
            return;
        }
        DC::DailyChallengeCalendarWindowSettings settings;
        settings.TabBarButtons = {TabBarButtonType::Main, TabBarButtonType::DailyChallenge};
        if (const auto services = menu.lock(); services && services->MeWindow) {
            settings.TabBarButtons.push_back(TabBarButtonType::Me);
        }
        settings.OnTabBarClick = [windows, menu](TabBarButtonType type) {
            if (type == TabBarButtonType::Me) {
                if (const auto services = menu.lock(); services && services->MeWindow) {
                    services->MeWindow->OpenMeWindow();
                }
            } else {
                ShowMainMenu(windows);
            }
        };
        settings.OnBackEscape = [windows] { ShowMainMenu(windows); };
        DC::DailyChallengeCalendarOpener::OpenCalendar(*manager, *module, std::move(settings));
    };
}

} // namespace

const MenuScenePart DailyChallengePart{AddWindows, Bind};

} // namespace Corvane::Tallyrun::MenuScene
