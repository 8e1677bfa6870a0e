/*
 * Installs the events framework by gathering what other start-up lines left in ProjectStartup,
 * plus services looked up by type, into one bundle of dependencies. EventsBinding builds the
 * game's side of that bundle, and Events adds the event modules, the platform handles and the
 * window callbacks before handing it over. The wrapper that comes back is shared with the status
 * bar watcher, the bound public UI object and the mode services, so those assignments can only
 * follow the install.
 */
#include "app/context/EventModuleInstallers.h"
#include "app/context/EventsPublicUi.h"
#include "app/context/EventsScreens.h"
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/standins/SkippedStep.h"
#include "core/api/IGlobalParametersController.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/ui/install/EventsLevelStartInstall.h"
#include "game_ui/window/api/IGameScreenWidget.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameTimeManager.h"
#include "records/save/DataProvider.h"
#include "records/user/UserProfileManager.h"
#include "session/api/platform/IVaneCrashlytics.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameModeServices.h"
#include "session/preparation/GameManager.h"
#include "storage/legacy/LiveOpsController.h"
#include "ui/runtime/SceneHelper.h"

// The events framework's line of step 4: its binding to the game.
namespace Corvane::Tallyrun {

namespace {

namespace AppUtils = Corvane::Utils::ApplicationUtils;
using StartupSteps::IsMainMenuOnTop;

// Where the coins are in the events' binding: the bound facade, or none.
std::shared_ptr<Coins::ICoinsFacade> CoinsOrDummy() {
    // The choice is made once per call. A binding that received the dummy keeps it, even if a real
    // facade is bound afterwards, so the coins have to be bound before the binding is built.
    auto coins = FindService<Coins::ICoinsFacade>();
    return coins ? coins : std::make_shared<Coins::CoinsFacadeDummy>();
}

// What the events' binding works on: the game's records, coins and adverts,
// the screens, and the ways to start a game.
Events::Binding::EventsBindingServices EventsBinding(const ProjectStartup& s) {
    Events::Binding::EventsBindingServices services;
    services.UserProfile = s.UserProfile;
    services.GameProfile = s.Records.GameProfile;
    services.GameModel = s.Records.GameModel;
    services.GameTime = FindService<Data::GameTimeManager>();
    services.LevelStats = s.LevelStats;
    services.Params = s.Params.Provider;
    services.Coins = CoinsOrDummy();
    services.Ads = s.Ads;
    services.BannerType = FindService<Platform::IBannerTypeProvider>();
    services.PersistentDirectory = AppUtils::PersistentDirectory();
    // The function itself is handed over, not its result, so each question is answered for the
    // scene and windows of that moment.
    services.MainMenuMayShowPopup = IsMainMenuOnTop;
    services.Errors = StartupSteps::Errors();
    services.Crashlytics = FindService<Platform::IVaneCrashlytics>();
    // The lambda holds its own reference to the legacy controller, so it can be called long after
    // this function has returned. There are two ways to have nothing: with no controller bound the
    // callback stays unset, and with a controller but no common progress the callback returns
    // null.
    if (const auto legacy = FindService<Corvane::LiveOps::LiveOpsController>()) {
        services.LegacyFinishedEvents = [legacy] {
            const auto& common = legacy->CommonProgress();
            return common ? common->GetFinishedEventsForMigration() : nullptr;
        };
    }
    AddEventsScreens(services, s.Ads);
    // The game manager is passed as its IGamePreparation interface, so the level start shares the
    // one bound manager and sees no more of it than preparation.
    Events::AddLevelStart(services.LevelStart,
                          {std::shared_ptr<Gameplay::IGamePreparation>(FindService<Gameplay::GameManager>()),
                           FindService<IGlobalParametersController>(), s.Analytics.Sender,
                           s.Records.GameModel, s.Records.GameProfile});
    return services;
}

} // namespace

namespace StartupSteps {

// The events framework through the game's binding, with the event modules
// of EventModuleInstallers.h; its public objects answer the deep links, the
// notifications, the menu's popup chance and the win screen.
void Events(ProjectStartup& s) {
    Events::EventsFrameworkInstallDeps deps;
    deps.Assets = s.Setup.Assets;
    const EventModuleInstallDeps moduleDeps{s.Setup.Assets, s.Data.Text, s.Data.Binary, s.LocalStorage.get(),
                                            s.Setup.Seed};
    // The result is taken apart below: types and widget setup are moved into the framework's
    // dependencies, while the identities stay whole for the binding and for a service of their
    // own.
    InstalledEventModules modules = InstallEventModules(s.Context, moduleDeps, s.Setup.EventModules);
    deps.Types = std::move(modules.Types);
    deps.WidgetSetup = std::move(modules.WidgetSetup);
    // The setup's types join the installed modules' types before the test, so one type from the
    // setup and none from the modules still counts as present. An empty list is only reported; the
    // framework is installed all the same.
    deps.Types.insert(deps.Types.end(), s.Setup.EventTypes.begin(), s.Setup.EventTypes.end());
    if (deps.Types.empty()) {
        StandIns::Skipped("event modules");
    }
    deps.Binding = EventsBinding(s);
    // This copy has to come before the next statement, which moves the identities into the bound
    // service. In the other order the binding would receive a moved-from value.
    deps.Binding.Modules = modules.Identities;
    BindService<EventModuleIdentities>(
        s.Context, std::make_shared<EventModuleIdentities>(std::move(modules.Identities)));
    deps.App = s.App;
    deps.Config = s.ConfigController;
    deps.Ab = s.AbController;
    deps.Utils = s.VaneUtils;
    deps.Network = s.Network.Requests;
    deps.SupportDesk = s.SupportDesk;
    deps.Awards = s.Awards.Manager;
    deps.GameEvents = s.GameEvents;
    deps.GameModel = s.Records.GameModel;
    deps.GameProfile = s.Records.GameProfile;
    deps.QueueManager = s.QueueManager;
    deps.Params = s.Params.Provider;
    deps.HasGameWindow = [] { return SceneHelper::IsGameScene(); };
    // The widgets are optional, and without a holder in the context the callback stays unset. The
    // lambda copies the holder's value, so it does not need the holder afterwards.
    if (const auto widgets =
            s.Context.GetInstance<::Corvane::Core::DI::ServiceHolder<GameUi::GameScreenWidgets>>()) {
        deps.TryStartWidgetAnimation = [widgets = widgets->Value](std::function<void()> done) {
            return widgets->TryStartAnimation(std::move(done));
        };
    }
    deps.Ads = s.Ads;
    deps.Localization = s.Localization.Controller;
    // The dependencies are moved away here, so every field has to be filled above this call.
    s.Events = Events::Install(s.Context, std::move(deps));
    s.EventsStatusBar = WatchEventsStatusBar(s.Events.Wrapper);
    BindService<Events::IEventsPublicApiUi>(
        s.Context, std::make_shared<EventsPublicUi>(s.Events.Wrapper->Controller().PublicApi().Ui()));
    // The modes come with the game records, whose model and profile the framework itself needs.
    // They therefore exist before the wrapper does and are given it afterwards.
    s.Records.Modes->EventsCoreWrapper = s.Events.Wrapper;
    StandIns::Done("events framework");
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
