#include "app/menu_scene/MenuSceneContext.h"

#include "app/menu_scene/AwardsScreenSetup.h"
#include "awards/ui/binding/AwardsAdapters.h"
#include "awards/ui/binding/AwardsWrapper.h"

#include "app/api/IGlobalParametersController.h"
#include "app/context/ProjectServices.h"
#include "app/screens/ActionSheetTemplates.h"
#include "avatars/api/IAvatarsController.h"
#include "avatars/core/AvatarsAnalytics.h"
#include "avatars/core/AvatarsController.h"
#include "avatars/ui/AvatarsRewardScreenVc.h"
#include "avatars/ui/AvatarsScreen.h"
#include "avatars/ui/AvatarsTemplates.h"
#include "app/menu_scene/MenuSceneSetup.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "core/engine/IDeviceTypeProvider.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "economy/views/coins/ActualCoinsValueProvider.h"
#include "engine/GameObject.h"
#include "engine/image/TextureLoader.h"
#include "events/framework/api/IEventsCoreWrapper.h"
#include "events/framework/api/IEventsPublicApiUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/api/ILocalizationListener.h"
#include "l10n/api/IPlaybackController.h"
#include "menus/api/IMeWindowWrapper.h"
#include "menus/main_menu/MainMenuTemplate.h"
#include "menus/main_menu/MainMenuWindowController.h"
#include "menus/main_menu/MenuGame.h"
#include "menus/main_menu/MenuServices.h"
#include "menus/main_menu/MenuShell.h"
#include "menus/windows/MenuWindowsTemplates.h"
#include "menus/windows/SplashWindowController.h"
#include "app/api/IHapticProvider.h"
#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"
#include "engine/Application.h"
#include "menus/me/MeSettingsFactory.h"
#include "menus/me/MeTemplates.h"
#include "ui/helpers/WindowsManagerExtensions.h"
#include "menus/me/MeWindowAppStateSender.h"
#include "menus/me/MeWindowWrapper.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SettingsWindowsTemplates.h"
#include "platform/api/IVaneAppController.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "platform/api/IAdsManagerTallyrun.h"
#include "platform/api/IGameAnalyticsSender.h"
#include "platform/api/IVaneZendesk.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/bonus/ChooseBonusController.h"
#include "session/preparation/GameManager.h"
#include "tournaments/api/ITournamentsWrapper.h"
#include "ui/helpers/EmptyTransition.h"
#include "ui/windows/UiSceneSettings.h"
#include "app/context/StoreComposition.h"
#include "economy/store/MeStoreWindowContent.h"
#include "economy/store/StoreRepository.h"
#include "economy/store/StoreWindowContent.h"
#include "engine/TemplateRegistry.h"
#include "menus/me/MeContentOffset.h"
#include "ui/windows/WindowsManager.h"
#include "ui/windows/utils/WindowsCanvas.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Tallyrun {

namespace {

// The phone layout the menus are drawn for.
constexpr Engine::Vector2 ReferenceSize{375, 667};

// A picture of assets/sprites; a missing or broken file is logged and shows
// the placeholder.
std::shared_ptr<Engine::Sprite> Sprite(const std::filesystem::path& assets, const char* name,
                                       Engine::Vector4 border = {}) {
    return Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile((assets / "sprites" / (std::string(name) + ".png")).string()),
        name, 100, border);
}

void RegisterWindowTemplates(const std::filesystem::path& assets) {
    // Sliced outside its rounded corners.
    const auto panel = Sprite(assets, "panel_rounded", {16, 16, 16, 16});
    const auto icon = Sprite(assets, "app_icon");
    Menus::MainMenuTemplate::Register(
        {Sprite(assets, "coin"), Sprite(assets, "best_score_trophy"), icon, panel});
    Menus::MenuWindowsTemplates::Register({panel, Sprite(assets, "loader_spinner"), icon});
    if (Menus::SettingsServices::Find()) Menus::SettingsWindowsTemplates::Register();
    ActionSheetTemplates::Register();
}

// The store's page of the player's screen: the store's own page under the
// screen's header, which has the back button and the title.
void RegisterStoreMePage(const Economy::StoreServices& services, const Economy::StoreTemplates::Sprites& sprites) {
    Engine::TemplateRegistry::Register<Economy::MeStoreWindowContent>(
        Economy::MeStoreWindowContent::TemplateName, [services, sprites](Engine::Transform* parent) {
            Engine::GameObject* root = Engine::GameObject::Create("MeStorePage", parent);
            root->rectTransform()->Stretch();
            root->AddComponent<ModulesImplementation::MeContentOffset>();
            auto* page = root->AddComponent<Economy::MeStoreWindowContent>();
            Engine::GameObject* content = Economy::StoreTemplates::BuildContent(root->transform(), sprites, services);
            page->Store = content->GetComponent<Economy::StoreWindowContent>();
            if (Engine::Transform* bar = content->transform()->Find("TopBar")) {
                for (const char* part : {"Back", "Title"}) {
                    if (Engine::Transform* child = bar->Find(part)) child->gameObject()->SetActive(false);
                }
            }
            return root;
        });
}

// The main menu over the scene's windows manager.
class MenuSceneWindows final : public IMenuSceneWindows {
public:
    explicit MenuSceneWindows(VaneUI::WindowsManager& manager) : _manager(&manager) {}

    void OpenMainMenu() override {
        if (VaneUI::WindowsManager* manager = _manager.Get()) {
            manager->Open<Menus::MainMenuWindowController>(std::make_shared<UI::EmptyTransition>(), false);
        }
    }
    bool IsMainScreenOnTop() const override { return Menus::MainMenuWindowController::IsMainScreenOnTop(); }
    VaneUI::IWindowsManager* WindowsManager() const override { return _manager.Get(); }
    bool IsTopWindowSubscribed() const override {
        const VaneUI::WindowsManager* manager = _manager.Get();
        const VaneUI::WindowControllerPtr top = manager ? manager->GetTop() : nullptr;
        return top && top->IsSubscribed();
    }
    Base::Subscription SubscribeWindowClosed(std::function<void()> handler) override {
        VaneUI::WindowsManager* manager = _manager.Get();
        if (!manager) {
            return {};
        }
        return manager->WindowClosed().Subscribe(
            [handler = std::move(handler)](const VaneUI::WindowControllerPtr&) { handler(); });
    }

private:
    Engine::Handle<VaneUI::WindowsManager> _manager;
};


// The player's own screen over the shipped Me list; none when the list
// cannot be read (reported), and then the menu has no Me tab.
std::shared_ptr<Menus::IMeWindowWrapper> MakeMeWindow(const std::filesystem::path& assets,
                                                      VaneUI::WindowsManager& manager,
                                                      const Menus::SettingsServices& settings,
                                                      std::function<void()> openAwards) {
    namespace RegularFile = DataManagement::RegularFile;
    using namespace ModulesImplementation;
    const std::filesystem::path file = assets / "settings" / "me_settings.json";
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
    const auto screens = FindService<Platform::GScreenAnalyticsController>();
    const auto report = [screens](std::string_view type, bool force) {
        if (screens) screens->OnWindowOpen(type, force);
    };
    MeSettingsServices services;
    services.App = settings.App;
    services.SupportDesk = settings.SupportDesk;
    services.Analytics = settings.Analytics;
    services.HasReceivedZendeskMessages = settings.HasReceivedZendeskMessages;
    services.Pages = settings.Pages;
    services.StartMiniGame = settings.StartMiniGame;
    services.OpenHowToPlay = settings.OpenMeHowToPlay;
    services.ReportWindowOpen = report;
    services.OpenAwards = std::move(openAwards);
    services.IsAvatarsEnabled = [] {
        const auto avatars = FindService<Corvane::Avatars::AvatarsController>();
        return avatars && avatars->IsEnabled();
    };
    services.OnAvatarsBack = [] { Corvane::Avatars::AvatarsAnalytics::Action("avatar_screen", "back", -1); };
    services.IsStoreReady = [] {
        const auto store = FindService<Economy::StoreRepository>();
        return store && store->IsStoreReady();
    };
    auto factory = std::make_shared<MeSettingsFactory>(std::move(list).Value(), services);
    MeWindowHooks hooks;
    hooks.Windows = [handle = Engine::Handle<VaneUI::WindowsManager>(&manager)]() -> VaneUI::IWindowsManager* {
        return handle.Get();
    };
    hooks.SupportDesk = services.SupportDesk;
    hooks.App = services.App;
    hooks.HasReceivedZendeskMessages = services.HasReceivedZendeskMessages;
    hooks.SetReceivedZendeskMessages = settings.SetReceivedZendeskMessages;
    hooks.ReportWindowOpen = report;
    auto sender = std::make_shared<MeWindowAppStateSender>(std::move(factory), std::move(hooks));
    // Like the main menu's, the bar leaves out the daily challenge until
    // that module exists.
    return std::make_shared<MeWindowWrapper>(sender, Engine::TemplateReference::ByName(MeTemplates::TabBar),
                                             Engine::TemplateReference{},
                                             std::vector{UiElements::TabBarButtonType::Main, UiElements::TabBarButtonType::Me});
}

std::shared_ptr<Menus::MenuServices> MakeServices(VaneUI::WindowsManager& manager,
                                                  const std::filesystem::path& assets,
                                                  const std::shared_ptr<const Menus::SettingsServices>& settings,
                                                  std::function<void()> openAwards) {
    Menus::MenuGame::Parts game;
    game.Games = FindService<Gameplay::GameManager>();
    game.UserProfile = FindService<Data::UserProfileManager>();
    game.GameProfile = FindService<Data::GameProfileManager>();
    game.HighScores = FindService<Data::HighScoresFacade>();
    game.GlobalParameters = FindService<IGlobalParametersController>();
    game.ChooseBonus = FindService<Gameplay::ChooseBonus::ChooseBonusController>();
    game.ExtraChallenge = FindService<Economy::IExtraChallengeController>();
    game.EventsCore = FindService<Events::IEventsCoreWrapper>();
    game.Analytics = FindService<Platform::IGameAnalyticsSender>();
    auto services = std::make_shared<Menus::MenuServices>(
        std::make_shared<Menus::MenuGame>(std::move(game)),
        std::make_shared<Menus::MenuShell>(FindService<Platform::IAdsManagerTallyrun>(),
                                           FindService<Sound::IPlaybackController>()));
    services->WindowsManager = [handle = Engine::Handle<VaneUI::WindowsManager>(
                                    &manager)]() -> VaneUI::IWindowsManager* { return handle.Get(); };
    services->Localization = FindService<Localization::LocalizationController>();
    if (const auto coins = FindService<Coins::ICoinsFacade>()) {
        services->Coins = std::make_shared<Coins::ActualCoinsValueProvider>(coins);
    }
    services->EventsUi = FindService<Events::IEventsPublicApiUi>();
    services->Tournaments = FindService<Tournaments::ITournamentsWrapper>();
    services->Avatars = FindService<Avatars::IAvatarsController>();
    services->MeWindow = FindService<Menus::IMeWindowWrapper>();
    // The player's screen needs the settings' services the start-up binds.
    if (!services->MeWindow && settings) services->MeWindow = MakeMeWindow(assets, manager, *settings, std::move(openAwards));
    if (auto supportDesk = FindService<Platform::IVaneZendesk>()) {
        services->SupportDesk = std::move(supportDesk);
    }
    return services;
}

} // namespace

void MenuSceneContext::InitContainer() {
    RegisterWindowTemplates(_assets);
    VaneUI::WindowsManager* manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", ReferenceSize, 1);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    Menus::MainMenuTemplate::AddTo(*settings);
    Menus::MenuWindowsTemplates::AddMenuWindowsTo(*settings);
    // An event level's continue-or-restart sheet.
    ActionSheetTemplates::AddTo(*settings);
    // The player's screen and the settings, where the start-up bound their
    // services.
    if (Menus::SettingsServices::Find()) {
        ModulesImplementation::MeTemplates::AddTo(*settings);
        Menus::SettingsWindowsTemplates::AddTo(*settings);
    }
    // The theme store: its popup, and its page of the player's screen.
    const Economy::StoreServices store =
        MakeStoreServices(_assets, [handle = Engine::Handle<VaneUI::WindowsManager>(manager)]()
                                       -> VaneUI::IWindowsManager* { return handle.Get(); });
    const Economy::StoreTemplates::Sprites storeSprites{Sprite(_assets, "coin"),
                                                       Sprite(_assets, "panel_rounded", {16, 16, 16, 16})};
    if (AddStoreWindows(*settings, store, storeSprites)) {
        RegisterStoreMePage(store, storeSprites);
    }
    if (const auto avatars = FindService<Corvane::Avatars::AvatarsController>(); avatars && avatars->IsEnabled()) {
        Corvane::Avatars::AvatarsTemplates::RegisterRewardScreen(
            avatars.get(), Corvane::Avatars::AvatarsTemplates::LoadDefaultAvatar(_assets, avatars->Settings().DefaultAvatarPath));
        Corvane::Avatars::AvatarsTemplates::AddRewardScreenTo(*settings);
        // The phone screen's bar is the Me window's; Main goes back to the menu.
        Corvane::Avatars::AvatarsTabBarSetup tabBar;
        tabBar.Template = Engine::TemplateReference::ByName(ModulesImplementation::MeTemplates::TabBar);
        tabBar.Buttons = {UiElements::TabBarButtonType::Main, UiElements::TabBarButtonType::Me};
        tabBar.Click = [handle = Engine::Handle<VaneUI::WindowsManager>(manager)](UiElements::TabBarButtonType type) {
            if (VaneUI::WindowsManager* windows = handle.Get(); windows != nullptr && type == UiElements::TabBarButtonType::Main) {
                UI::WindowsManagerExtensions::OpenMainMenu(*windows, nullptr);
            }
        };
        Corvane::Avatars::AvatarsTemplates::RegisterAvatarsScreen(
            avatars.get(), Corvane::Avatars::AvatarsTemplates::LoadDefaultAvatar(_assets, avatars->Settings().DefaultAvatarPath),
            std::move(tabBar));
        Corvane::Avatars::AvatarsTemplates::AddAvatarsScreenTo(*settings);
    }
    // The awards screen, where the project has its module.
    std::function<void()> openAwards;
    // Each named picture is read once for the scene, however many rows show it.
    auto awardSprites = std::make_shared<std::map<std::string, std::shared_ptr<Engine::Sprite>>>();
    const auto loadAwardSprite = [assets = _assets, awardSprites](const std::string& name, Engine::Vector4 border) {
        auto& sprite = (*awardSprites)[name];
        if (!sprite) {
            sprite = Sprite(assets, name.c_str(), border);
        }
        return sprite;
    };
    if (const auto awards = BindAwardsScreen(*settings, [handle = Engine::Handle<VaneUI::WindowsManager>(manager)]()
                                                 -> VaneUI::IWindowsManager* { return handle.Get(); },
                                             loadAwardSprite)) {
        Bind<Awards::UI::IAwardsAdapterSounds>(awards->Sounds);
        Bind<Awards::UI::IAwardsAdapterChallenges>(awards->Challenges);
        Bind<Awards::UI::AwardsWrapper>(awards->Wrapper);
        openAwards = [wrapper = awards->Wrapper] { wrapper->OpenAwards(); };
    }
    auto registries = std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{settings});
    manager->Initialize(registries, FindService<Core::IDeviceTypeProvider>(),
                        FindService<Localization::ILocalizationListener>(), manager->MakeStack());
    Bind<Menus::MenuServices>(MakeServices(*manager, _assets, Menus::SettingsServices::Find(), std::move(openAwards)));
    Bind<IMenuSceneWindows>(std::make_shared<MenuSceneWindows>(*manager));
}

void BuildMenuScene(const std::filesystem::path& assets) {
    Engine::GameObject::Create("SceneContext")->AddComponent<MenuSceneContext>(assets);
}

void BuildBootstrapScene(const std::filesystem::path& assets) {
    RegisterWindowTemplates(assets);
    VaneUI::WindowsManager* manager = VaneUI::CreateWindowsCanvas("WindowsCanvas", ReferenceSize, 1);
    auto settings = std::make_shared<VaneUI::UiSceneSettings>();
    Menus::MenuWindowsTemplates::AddSplashTo(*settings);
    manager->Initialize(settings, nullptr);
    manager->Open<Menus::SplashWindowController>();
}

} // namespace Corvane::Tallyrun
