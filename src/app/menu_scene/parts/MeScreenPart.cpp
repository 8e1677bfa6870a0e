/*
 * Puts the player's screen and the settings windows into the scene and gives the menu its Me tab.
 * The first round adds the templates; the second takes the start-up's window or builds one from a
 * JSON list under the assets folder. Building parses the list, loads its pictures, passes the
 * services to a factory and the hooks to a state sender, and makes the window wrapper over that
 * sender. It needs s.Menu from MainMenuPart and must bind after DailyChallengePart, whose
 * readiness check decides the tabs.
 */
#include "app/menu_scene/parts/MenuSceneFrame.h"
#include "app/menu_scene/parts/MenuSceneParts.h"
#include "app/menu_scene/parts/MenuSceneServices.h"
#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsController.h"
#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"
#include "economy/ui/store/StoreRepository.h"
#include "engine/TemplateRegistry.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/main_menu/MenuServices.h"
#include "menus/me/MeSettingsFactory.h"
#include "menus/me/MeTemplates.h"
#include "menus/me/MeWindowAppStateSender.h"
#include "menus/me/MeWindowWrapper.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SettingsWindowsTemplates.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

namespace Corvane::Tallyrun::MenuScene {

namespace {

// The player's screen and the settings, where the start-up bound their
// services.
void AddMeScreenWindows(MenuSceneServices& s, VaneUI::UiSceneSettings& windows) {
    // BindMeScreen tests the same pointer before it makes a window, so the templates that window
    // names have been added by then.
    if (s.Settings) {
        ModulesImplementation::MeTemplates::AddTo(windows);
        Menus::SettingsWindowsTemplates::AddTo(windows);
    }
}

// The player's own screen over the shipped Me list; none when the list
// cannot be read (reported), and then the menu has no Me tab.
std::shared_ptr<Menus::IMeWindowWrapper> MakeMeWindow(const MenuSceneServices& s) {
    namespace RegularFile = DataManagement::RegularFile;
    using namespace ModulesImplementation;
    // No null check here: the caller must have made sure that s.Settings is set.
    const Menus::SettingsServices& settings = *s.Settings;
    const std::filesystem::path file = s.Assets / "settings" / "me_settings.json";
    auto text = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
    if (!text) {
        Log::EngineConsole::LogError("cannot read " + file.string() + ": " + text.Error().message);
        return nullptr;
    }
    auto list = ReadMeSettings(text.Value());
    if (!list) {
        Log::EngineConsole::LogError("cannot read " + file.string() + ": " + list.Error().message);
        return nullptr;
    }
    // A picture that fails to load becomes a placeholder, so it does not cost the player the whole
    // list.
    for (MeSettingsElement& element : list.Value().Elements) {
        if (!element.SpriteName.empty()) {
            element.Settings->Sprite = MenuSceneFrame::Sprite(s.Assets, element.SpriteName.c_str());
        }
    }
    // Shared by the factory's services and the window's hooks. It holds its own reference to the
    // controller, and without a controller a report does nothing.
    const auto report = [screens = s.Screens](std::string_view type, bool force) {
        if (screens)
            screens->OnWindowOpen(type, force);
    };
    MeSettingsServices services;
    services.App = settings.App;
    services.SupportDesk = settings.SupportDesk;
    services.Analytics = settings.Analytics;
    services.HasReceivedZendeskMessages = settings.HasReceivedZendeskMessages;
    services.Pages = settings.Pages;
    services.StartMiniGame = settings.StartMiniGame;
    services.ShowScreenUnavailable = settings.ShowScreenUnavailable;
    services.OpenHowToPlay = settings.OpenMeHowToPlay;
    services.ReportWindowOpen = report;
    // Already filled although AwardsPart comes later in the list, because that part sets it in the
    // first round. It is empty when the awards manager is absent or not initialised.
    services.OpenAwards = s.OpenAwards;
    services.IsAvatarsEnabled = [avatars = s.Avatars] { return avatars && avatars->IsEnabled(); };
    services.OnAvatarsBack = [] { Corvane::Avatars::AvatarsAnalytics::Action("avatar_screen", "back", -1); };
    // Asked at each call, so a store that becomes ready after the window is built is noticed. A
    // null store answers false.
    services.IsStoreReady = [store = s.Store] { return store && store->IsStoreReady(); };
    // The services are copied, not moved, because the hooks below still read from them.
    auto factory = std::make_shared<MeSettingsFactory>(std::move(list).Value(), services);
    MeWindowHooks hooks;
    hooks.Windows = [handle = Engine::Handle<VaneUI::WindowsManager>(
                         s.Windows)]() -> VaneUI::IWindowsManager* { return handle.Get(); };
    hooks.SupportDesk = services.SupportDesk;
    hooks.App = services.App;
    hooks.HasReceivedZendeskMessages = services.HasReceivedZendeskMessages;
    hooks.SetReceivedZendeskMessages = settings.SetReceivedZendeskMessages;
    hooks.ReportWindowOpen = report;
    // Like the main menu's, the bar shows the daily challenge once its module is ready.
    std::vector tabs{UiElements::TabBarButtonType::Main};
    // Asked once, while the window is built: a ready module gives Main, DailyChallenge, Me, and
    // otherwise the bar is made with Main, Me.
    if (s.Menu->IsDailyChallengeInitialized && s.Menu->IsDailyChallengeInitialized()) {
        tabs.push_back(UiElements::TabBarButtonType::DailyChallenge);
        // Weak because the menu services own the Me window and these hooks go into it; a strong
        // pointer would close a cycle and keep both alive.
        hooks.OpenDailyChallengeCalendar = [menu = std::weak_ptr<Menus::MenuServices>(s.Menu)] {
            if (const auto menus = menu.lock(); menus && menus->OpenDailyChallengeCalendar) {
                menus->OpenDailyChallengeCalendar();
            }
        };
    }
    tabs.push_back(UiElements::TabBarButtonType::Me);
    auto sender = std::make_shared<MeWindowAppStateSender>(std::move(factory), std::move(hooks));
    return std::make_shared<MeWindowWrapper>(sender, Engine::TemplateReference::ByName(MeTemplates::TabBar),
                                             Engine::TemplateReference{}, std::move(tabs));
}

// The menus' Me tab: the start-up's window, else the scene's own over the
// settings' services.
void BindMeScreen(MenuSceneServices& s) {
    // The start-up's window wins. If neither source gives one, the field stays null and the
    // calendar drops its Me tab, which it checks at each opening.
    s.Menu->MeWindow = s.MeWindow;
    if (!s.Menu->MeWindow && s.Settings) {
        s.Menu->MeWindow = MakeMeWindow(s);
    }
}

} // namespace

const MenuScenePart MeScreenPart{AddMeScreenWindows, BindMeScreen};

} // namespace Corvane::Tallyrun::MenuScene
