/*
 * Supplies start-up lines as free functions over one ProjectStartup, along with the shared helpers
 * Errors, Routines and IsMainMenuOnTop. A line installs its module into the context and leaves the
 * resulting handles in the state, where other lines pick them up, so the order in which they are
 * called is part of their contract. The platform modules feed the data providers, and these feed
 * the records, the profile and much of what is built on them. The utilities, the A/B controller
 * and the configuration are required: their lookup lines throw when nothing is found. Services
 * that may not exist yet are passed as functions that look them up on demand.
 */
#include "app/context/ConfigControllerCached.h"
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/SleepTimeoutController.h"
#include "app/context/standins/SkippedStep.h"
#include "app/deeplinks/install/DeepLinksInstall.h"
#include "app/global_parameters/install/GlobalParametersInstall.h"
#include "app/notifications/install/NotificationsInstall.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "core/api/MockHapticProvider.h"
#include "core/async/TimeProvider.h"
#include "core/async/VaneQueueManager.h"
#include "core/log/CLog.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "economy/extra_challenge/install/CoinBetInstall.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/params/ExtendedParamsValidator.h"
#include "engine/Gamehost.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/core/DeviceTypeProvider.h"
#include "engine/core/RoutineManager.h"
#include "events/framework/api/IEventsPublicApi.h"
#include "l10n/sound/PlaybackServices.h"
#include "l10n/sound/install/SoundInstall.h"
#include "menus/banners/install/BannersInstall.h"
#include "menus/kit/PopupConditions.h"
#include "net/content/WebResourceProvider.h"
#include "platform/api/IVaneAbController.h"
#include "platform/api/StartupReport.h"
#include "platform/install/PlatformInstall.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/game_ads/install/AdvertsInstall.h"
#include "platform/ui/rateus/RateUsWindowController.h"
#include "platform/ui/rateus/install/RateUsInstall.h"
#include "platform/utils/VaneUtils.h"
#include "records/game/GameModelManager.h"
#include "records/install/MigrationInstall.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/user/UserProfileManager.h"
#include "session/api/platform/IVaneCrashlytics.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameModeServices.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "storage/store/LocalStorage.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun {

namespace {

namespace AppUtils = Corvane::Utils::ApplicationUtils;

} // namespace

namespace StartupSteps {

// Asks for the current instance on each call, without going through the context. The result can be
// null, which is why ErrorsSender tests it before binding.
std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors() {
    return Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance();
}

::Corvane::Utils::RoutineManager* Routines() {
    // A borrowed pointer: the manager is not owned by the caller and must not be deleted.
    return ::Corvane::Utils::RoutineManager::Instance();
}

// Cross-promotion waits for the main menu on top of the menu scene; a menu
// scene without its windows counts as showing it, as for deep links.
bool IsMainMenuOnTop() {
    // Keeps no state of its own, so it can be passed as a plain function to cross-promotion and to
    // the events' binding. Outside the menu scene it answers false without looking for the windows
    // at all.
    if (!SceneHelper::IsMenuScene()) {
        return false;
    }
    const auto windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>();
    return !windows || windows->IsMainScreenOnTop();
}

void ServerSettings(ProjectStartup& s) {
    // The settings are not bound in the context, which this call does not receive. They reach the
    // content service through the state, so this line goes before Content.
    s.ServerSettings = Net::Install({s.Setup.Assets, AppUtils::PersistentDirectory(), Errors()});
}

void PlatformModules(ProjectStartup& s) {
    const Platform::PlatformModules modules = Platform::InstallModules(s.Context);
    s.App = modules.App;
    s.VaneUtils = modules.Utils;
}

void DataProviders(ProjectStartup& s) {
    // The utilities come from PlatformModules, which therefore has to run first. Nearly every
    // later store handle is taken from the result kept here.
    s.Data = DataSave::Install(
        s.Context, {s.VaneUtils, AppUtils::PersistentDirectory(), Errors(), s.Setup.SaveFailures});
}

void TimeAndConfig(ProjectStartup& s) {
    // Made at the first lookup, when the coins are bound.
    s.Context.BindLazy<UI::IPopupConditions>([] {
        // The coins are looked up inside the factory and not captured from outside: at the time of
        // binding the facade may not exist yet, and its absence would then be fixed for good.
        return std::make_shared<UI::PopupConditions>(
            FindService<Coins::ICoinsFacade>(), [](const VaneUI::IWindowsManager& windows) {
                // The window is recognised by the type key of its controller, so the question can
                // be asked without holding a window.
                return windows.IsOpened(Core::TypeKey::Of<Platform::RateUsWindowController>());
            });
    });
    s.Context.Bind<Utils::ITimeProvider>(std::make_shared<Utils::TimeProvider>(s.App));
    // Without a running engine the configuration's first wait is over at once.
    Platform::InstallConfig(s.Context, Engine::Gamehost::CurrentOrNull() ? Routines() : nullptr);
}

void Adverts(ProjectStartup& s) {
    // GameRecords and DeepLinks take the addresses of this manager's events directly, so the
    // adverts have to be installed before either of them.
    s.Ads = Platform::InstallAdverts(s.Context);
}

void SupportDesk(ProjectStartup& s) {
    s.SupportDesk = Platform::InstallSupportDesk(s.Context);
}

void QueueManager(ProjectStartup& s) {
    s.QueueManager = std::make_shared<Queue::VaneQueueManager>();
    s.Context.Bind<Queue::VaneQueueManager>(s.QueueManager);
}

void FindVaneUtils(ProjectStartup& s) {
    // Replaces the handle that PlatformModules stored with the one the context resolves, so later
    // lines use the same object as any other lookup of the interface.
    s.VaneUtils = FindService<Platform::IVaneUtils>();
    if (!s.VaneUtils) {
        throw Base::ArgumentNullException("IVaneUtils");
    }
}

void LocalStorage(ProjectStartup& s) {
    LocalDataStorage::LocalStorageEnvironment environment;
    // The path is ignored: the utilities give one figure for free space, whichever folder is asked
    // about. The captured handle keeps the utilities alive as long as the storage keeps this
    // function.
    environment.AvailableBytes = [utils = s.VaneUtils](const std::string&) -> std::optional<std::int64_t> {
        return utils->GetAvailableDiskMemoryBytes();
    };
    // The configuration is looked up on each call, because this line does not depend on it being
    // bound yet. Until it is, the answer is an empty optional, which means no limit value was
    // supplied, not a limit of zero.
    environment.LimitLogs = []() -> std::optional<std::int32_t> {
        if (const auto config = FindService<Platform::IConfigController>()) {
            return config->TryGetInt("lds_limit_logs");
        }
        return std::nullopt;
    };
    // The state and the context share this storage, while RateUs and the event modules receive it
    // as a bare pointer. It must not be released or replaced while they are in use.
    s.LocalStorage = std::make_shared<LocalDataStorage::LocalStorage>(
        LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
    BindService<LocalDataStorage::LocalStorage>(s.Context, s.LocalStorage);
}

void Metrics(ProjectStartup& s) {
    Platform::InstallMetrics(s.Context);
}

void FindAbController(ProjectStartup& s) {
    s.AbController = FindService<Platform::IVaneAbController>();
    // Stops start-up here, at a line that names the missing service. Awards, avatars and the
    // events framework are all handed this controller later.
    if (!s.AbController) {
        throw Base::ArgumentNullException("IVaneAbController");
    }
}

void ErrorsSender(ProjectStartup& s) {
    // Each of the two services is bound only if its instance exists, so looking either up in the
    // context can come back empty. Code that calls Errors() does not depend on this binding.
    if (const auto errors = Errors()) {
        BindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>(s.Context, errors);
    }
    if (const auto crashes = Platform::IVaneCrashlytics::Instance()) {
        BindService<Platform::IVaneCrashlytics>(s.Context, crashes);
    }
}

void Network(ProjectStartup& s) {
    s.Network = Net::InstallNetwork(s.Context);
}

void MigrateFiles(ProjectStartup& s) {
    // Works through the text and binary stores of DataProviders, so it runs after that line. It
    // has to come before the lines that read records from the same stores, or they could load data
    // that has not been migrated.
    Data::MigrateFiles({.Persistent = AppUtils::PersistentDirectory(),
                        .GameResources = AppUtils::GameResources(),
                        .Text = s.Data.Text,
                        .Binary = s.Data.Binary,
                        .Preferences = {},
                        .StorageInfo = s.Data.StorageInfo,
                        .Errors = Errors()});
}

void Content(ProjectStartup& s) {
    // Brings together the results of three other lines: the network's requests, the binary store
    // and the server settings.
    s.Content = Net::Install(s.Context, Net::ContentInstallDeps{s.Network.Requests, s.Setup.Assets,
                                                                AppUtils::GameResources(), s.Data.Binary,
                                                                Errors(), s.ServerSettings});
}

void FindConfig(ProjectStartup& s) {
    // ParamsCheck calls the controller without testing it, and other lines pass it on as it is, so
    // a missing one has to be caught here.
    s.ConfigController = FindService<Platform::IConfigController>();
    if (!s.ConfigController) {
        throw Base::ArgumentNullException("IConfigController");
    }
}

void Params(ProjectStartup& s) {
    // The configuration goes in twice, once as it is and once inside the cached wrapper. Both lead
    // to the same controller, so there is a single source behind the two views.
    s.Params =
        Economy::Install(s.Context, {s.ConfigController,
                                     std::make_shared<ConfigControllerCached>(s.ConfigController), Errors()});
}

void BannersHistory(ProjectStartup& s) {
    UI::Banners::Install(s.Context, {s.Data.Binary, Errors()});
    StandIns::Done("banners history");
}

void GlobalParameters(ProjectStartup& s) {
    Install(s.Context, GlobalParametersInstallDeps{s.Data.Binary});
}

void TutorialManager(ProjectStartup& s) {
    // The hook receives the routine manager by reference, so the manager has to exist when a hook
    // is set. Without a hook it is not touched.
    if (s.Setup.BindTutorialManager) {
        s.Setup.BindTutorialManager(s.Context, *Routines());
    } else {
        StandIns::Skipped("tutorial manager");
    }
}

void GameRecords(ProjectStartup& s) {
    Gameplay::GameRecordsInstallDeps deps;
    deps.Binary = s.Data.Binary;
    deps.ExtendedParams = s.Params.Provider;
    deps.GameResources = AppUtils::GameResources();
    deps.Assets = s.Setup.Assets;
    deps.Persistent = AppUtils::PersistentDirectory();
    deps.Errors = Errors();
    // Only a running engine can announce quitting or a change of focus. Without a host these two
    // fields keep their default values.
    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        deps.ApplicationQuitting = &host->quitting();
        deps.FocusChanged = &host->focusChanged();
    }
    // These are addresses of events that belong to the adverts manager, not copies. The manager
    // has to be installed before this line and stay alive while the records use them.
    deps.InterstitialStateChanged = &s.Ads->InterstitialStateChanged();
    deps.RewardedStateChanged = &s.Ads->RewardedStateChanged();
    s.Records = Gameplay::Install(s.Context, deps);
}

void UserProfile(ProjectStartup& s) {
    // The playback is made before the profile because the profile takes it. Sound later passes on
    // the same object, so the profile and the sound settings act on one mute state.
    s.Sounds = Sound::MakePlayback();
    s.UserProfile = Data::Install(
        s.Context, {s.Data.BackupBinary, s.Data.Binary, s.Params.Provider, s.ConfigController, s.Sounds});
}

// The player's sound setting mutes with the profile's own reason, so
// turning sound on unmutes.
void Sound(ProjectStartup& s) {
    s.SoundSettings = Sound::Install(s.Context, {s.Setup.Assets, s.Sounds, s.UserProfile->IsSound(),
                                                 Data::UserProfileManager::SoundMuteReason, Errors()});
    StandIns::Done("sound settings");
}

// Installed apart from the bet itself because GameManager needs the data too. Both receive this
// one object, so it has to exist before either line runs.
void CoinBetData(ProjectStartup& s) {
    s.ExtraChallengeData = ExtraChallenge::InstallData(s.Context, s.Data.Binary);
}

void GameManager(ProjectStartup& s) {
    // Loading the game scene is passed in as a function, so the manager can start a game without
    // knowing the scene helper.
    Gameplay::Install(s.Context, Gameplay::GameManagerInstallDeps{
                                     s.Records, s.ExtraChallengeData, s.UserProfile,
                                     [] { SceneHelper::LoadScene(ProjectScenes::Game); }, Errors()});
}

void DeepLinks(ProjectStartup& s) {
    // The adverts event and the static utilities are given by address, so both have to outlive the
    // deep links that use them.
    Install(s.Context, DeepLinksInstallDeps{s.App, &s.Ads->InterstitialStateChanged(), Routines(),
                                            &Platform::VaneStaticUtils::Implementation()});
}

void CoinsParams(ProjectStartup& s) {
    s.CoinsParams = Economy::InstallCoinsParams(s.Context, s.Params.Provider);
}

void SleepTimeout(ProjectStartup& s) {
    // The setting is read through a function, so the controller sees the profile's current value
    // each time it asks. The captured handle keeps the profile alive as long as the controller
    // keeps that function.
    SleepTimeoutController::Instance().Init(
        [profile = s.UserProfile] { return profile->Profile().IsAutoLock; },
        SleepTimeoutController::ScreenTimeout(Engine::Screen::SetSleepTimeout));
}

void Haptics(ProjectStartup& s) {
    auto haptics = std::make_shared<Haptic::MockHapticProvider>();
    // The vibration setting is copied once, at start-up. This line does not follow later changes
    // of the setting.
    haptics->SetEnabled(s.UserProfile->Profile().IsVibration);
    s.Context.Bind<Haptic::IHapticProvider>(haptics);
}

void Analytics(ProjectStartup& s) {
    Platform::GameAnalyticsSender::Services analytics;
    analytics.DataProvider = s.Data.Binary;
    analytics.GameProfile = s.Records.GameProfile;
    analytics.Stages = s.Records.Stages;
    analytics.Times = s.Records.Times;
    analytics.UserProfile = s.UserProfile;
    analytics.Matches = s.Records.Matches;
    analytics.GameModel = s.Records.GameModel;
    analytics.Errors = Errors();
    // Passed as functions, the flag and the engine time below are read when the sender asks for
    // them. The values of this moment would be out of date by the time an event is sent.
    analytics.IsHintEmotionEnabled = [params = s.Params.Provider] { return params->GetHintEmotionEnabled(); };
    analytics.Metrics = FindService<Platform::IVaneMetrics>();
    analytics.EngineTime = [] { return Engine::Time::unscaledTime(); };
    // Looked up on demand because ChooseBonus installs its controller on a line of its own, and
    // may also report it as skipped. Whoever calls this has to expect that none is found.
    analytics.FindChooseBonus = [] { return FindService<Gameplay::ChooseBonus::ChooseBonusController>(); };
    s.Analytics = Platform::Install(s.Context, Platform::GameAnalyticsInstallDeps{std::move(analytics)});
    // The mode strategies send "g_stage_start" through it.
    s.Records.Modes->GameAnalyticsSender = s.Analytics.Sender;
    // The result is kept in the state so that the tracking of opened screens is not dropped when
    // this function returns.
    s.ScreenOpened = Platform::TrackOpenedScreens(s.Analytics.Screens);
}

void GameEvents(ProjectStartup& s) {
    s.GameEvents = Gameplay::InstallGameEvents(s.Context);
}

void StagesDb(ProjectStartup& s) {
    s.StagesDb = Data::Install(s.Context, Data::StagesDbInstallDeps{AppUtils::GameResources(), s.Setup.Assets,
                                                                    s.Content.Web, s.Params.Provider,
                                                                    s.ConfigController, Errors()});
}

// The program's one localisation controller and its fonts, whose bundles the
// content service may fetch; the support desk shows agents the player's
// language.
void Localization(ProjectStartup& s) {
    Localization::LocalizationInstallDeps deps;
    deps.Assets = s.Setup.Assets;
    deps.Utils = s.VaneUtils;
    // The content service needs a listener that is handed over only during the install, so a
    // function that makes the service is passed, not a finished one. It reads the state by
    // reference when called; the configuration, the app and the network requests must be filled by
    // then.
    deps.MakeContentService = [&s](const std::shared_ptr<Localization::LocalizationListener>& listener) {
        return Net::Install(s.Context,
                            Net::CgasInstallDeps{s.ConfigController, s.App, s.Network.Requests,
                                                 std::make_shared<DataSave::JsonProviderTallyrun>(Errors()),
                                                 AppUtils::PersistentDirectory(), listener});
    };
    s.Localization = Localization::Install(s.Context, deps);
    // The modes are created with the game records, before there is a controller, and receive it
    // here. The test lets localisation be installed even when there are no modes.
    if (s.Records.Modes) {
        s.Records.Modes->Localization = s.Localization.Controller;
    }
    s.LanguageChanged = Platform::TrackSupportDeskLanguage(s.SupportDesk, s.Localization.Controller);
}

void DeviceType(ProjectStartup& s) {
    s.Context.Bind<Core::IDeviceTypeProvider>(std::make_shared<Core::DeviceTypeProvider>());
}

void Notifications(ProjectStartup& s) {
    // The function has the same name as the namespace, but a name in front of :: is looked up
    // among namespaces and types only, so the call reaches the namespace. The events' public API
    // is passed as a lookup, so this line does not need the events framework to be installed yet.
    Notifications::Install(s.Context, {s.Setup.Assets, s.Localization.Controller, s.Data.Text, s.VaneUtils,
                                       s.App, [] { return FindService<Events::IEventsPublicApi>(); }});
}

void CrossPromo(ProjectStartup& s) {
    // Quitting and the state of the menu are passed as functions, because both change during the
    // run and have to be checked when a promotion is about to show.
    Platform::Install(s.Context, Platform::CrossPromoInstallDeps{
                                     s.VaneUtils, s.UserProfile, s.Ads, s.App, s.Records.GameModel,
                                     [] { return TallyrunProjectContext::IsQuitting(); }, IsMainMenuOnTop});
}

void RateUs(ProjectStartup& s) {
    Platform::RateUsInstallDeps deps;
    deps.Assets = s.Setup.Assets;
    deps.Sounds = s.Sounds;
    deps.Text = s.Data.Text;
    deps.Config = s.ConfigController;
    deps.Utils = s.VaneUtils;
    // These two are looked up by interface, so the lines that bind the resources provider and the
    // language detector have to come first.
    deps.Resources = FindService<Net::IResourcesProvider>();
    deps.LanguageDetector = FindService<Localization::ILanguageDetector>();
    deps.ProjectTexts = s.Localization.Controller;
    deps.ProjectFonts = s.Localization.Fonts;
    deps.Storage = s.LocalStorage.get();
    Platform::Install(s.Context, deps);
}

void ValidateParams(ProjectStartup& s) {
    // The validator is optional; without one, nothing is checked and nothing is reported.
    if (s.Params.Validator) {
        s.Params.Validator->Validate();
    }
}

void ParamsCheck(ProjectStartup& s) {
    // Both conditions have to hold for an immediate check. A configuration that is already loaded
    // on a device without a connection still waits for the next update, as does a connected device
    // whose configuration is still loading.
    if (AppUtils::IsInternetConnection() && s.ConfigController->IsConfigLoaded()) {
        ValidateParams(s);
    } else {
        s.ConfigUpdated = s.ConfigController->ConfigUpdated().Subscribe([&s] {
            s.ConfigUpdated = {};
            ValidateParams(s);
        });
    }
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
