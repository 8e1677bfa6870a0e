#include "app/context/TallyrunProjectContext.h"

#include "app/api/NoHaptics.h"
#include "app/api/NoHaptics.h"
#include "app/context/ConfigControllerCached.h"
#include "avatars/api/IAvatarsController.h"
#include "avatars/game/AvatarsControllerTallyrun.h"
#include "avatars/ui/ThemeSettingsAvatars.h"
#include "app/context/GlobalParametersController.h"
#include "app/context/ProjectServices.h"
#include "app/context/SleepTimeoutController.h"
#include "awards/manager/AwardsManager.h"
#include "base/TypeName.h"
#include "app/context/EventsPublicUi.h"
#include "app/context/EventsScreens.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/binding/PreparationWrapper.h"
#include "app/context/standins/SkippedStep.h"
#include "app/scenes/DeepLinkController.h"
#include "app/scenes/IMenuSceneWindows.h"
#include "core/di/ProjectContext.h"
#include "core/async/TimeProvider.h"
#include "core/async/TimeProvider.h"
#include "core/async/VaneQueueManager.h"
#include "core/async/VaneQueueManager.h"
#include "core/engine/DeviceTypeProvider.h"
#include "core/engine/RoutineManager.h"
#include "core/engine/ScreenUtils.h"
#include "core/json/JsonForm.h"
#include "core/log/CLog.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/DetachedTasks.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/coins/CoinsParamsWrapper.h"
#include "core/runtime/CTime.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/coins/CreateCoinsFacade.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/params/ExtendedParamsValidator.h"
#include "economy/store/StoreRepository.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Screen.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/web/WebRequest.h"
#include "game_ui/board/api/TouchTypeInfo.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/api/IPlaybackController.h"
#include "l10n/sound/PlaybackServices.h"
#include "l10n/sound/SoundSettingsAssets.h"
#include "l10n/themes/ThemeAssets.h"
#include "l10n/themes/ThemeManager.h"
#include "core/data/RegularFile.h"
#include "menus/banners/history/BannersHistoryManager.h"
#include "net/CNetwork.h"
#include "net/CNetworkRequestHelper.h"
#include "net/GamehostWebRequestProvider.h"
#include "net/cgas/CGASServerLink.h"
#include "net/cgas/DefaultRequestsHeadersProvider.h"
#include "net/cgas/ResourcesProvider.h"
#include "net/api/ICvrReader.h"
#include "net/api/IPreloadProvider.h"
#include "net/api/IResourceProviderFacade.h"
#include "net/content/CacheResourceProviderDecorator.h"
#include "net/content/ContentConstants.h"
#include "net/content/CvrReader.h"
#include "net/content/FallbackWebResourceProvider.h"
#include "net/content/FallbackWebResourceProviderV2.h"
#include "net/content/StreamingAssetsFileProvider.h"
#include "net/content/WebResourceProvider.h"
#include "net/ServerSettings.h"
#include "net/ServerSettingsScrObj.h"
#include "platform/ab/VaneAbController.h"
#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"
#include "platform/api/CorvaneAnalytics.h"
#include "platform/api/IAdsManager.h"
#include "platform/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "platform/api/NoGameErrors.h"
#include "platform/api/IRewardedWrapper.h"
#include "platform/api/IVaneCrashlytics.h"
#include "platform/app/VaneAppController.h"
#include "platform/config/VaneConfig.h"
#include "platform/crash/VaneCrashlytics.h"
#include "platform/game_analytics/CoinsAnalyticsSender.h"
#include "platform/game_analytics/GScreenAnalyticsController.h"
#include "platform/game_analytics/GameAnalyticsSender.h"
#include "platform/game_ads/AdsManagerTallyrun.h"
#include "platform/game_ads/AdsStatusBarVisibilityController.h"
#include "platform/game_ads/CrossPromoController.h"
#include "platform/game_ads/TallyrunBannerTypeProvider.h"
#include "platform/game_analytics/OnboardingAnalyticsWrapper.h"
#include "platform/metrics/VaneMetrics.h"
#include "platform/rewarded/RewardedManagerSettings.h"
#include "platform/rewarded/ui/RewardedWrapper.h"
#include "platform/support/VaneZendesk.h"
#include "platform/rateus/RateUsController.h"
#include "platform/rateus/ui/RateUsUiAdapter.h"
#include "platform/utils/VaneUtils.h"
#include "ui/windows/WindowsManager.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/migration/VersionMigrationController.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/save/SaveWriteQueue.h"
#include "records/save/TallyrunStorageInfoProvider.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/scores/HighScoresFacade.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/settings/GameBalanceLoader.h"
#include "records/settings/GameBalanceUpdater.h"
#include "app/notifications/LocalNotificationsPlanner.h"
#include "app/notifications/LocalNotificationsSettings.h"
#include "app/notifications/NotificationScheduler.h"
#include "app/notifications/NotificationsAdapters.h"
#include "base/Random.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "events/framework/api/IEventsPublicApi.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/banners/ClientEventsBannersController.h"
#include "events/framework/settings/EventCoreSettingsScriptable.h"
#include "events/framework/settings/scene/EventCoreSettingsSceneScriptable.h"
#include "platform/notifications/NativeLocalNotifications.h"
#include "records/stages/GameStagesDbManager.h"
#include "records/stats/LevelStatsHandler.h"
#include "records/stats/LevelStatsManager.h"
#include "records/user/UserProfileManager.h"
#include "session/analytics/GameMatchesAnalyticsManager.h"
#include "menus/banners/BannerSources.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameModeServices.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "session/preparation/RestartManager.h"
#include "session/seeds/SeedSourcesSetup.h"
#include "session/signals/SignalsToView.h"
#include "records/save/DataProviderKeyDecorator.h"
#include "storage/store/LocalStorage.h"
#include "ui/elements/ThemeSettingsUiElements.h"
#include "ui/elements/UIElementsContext.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/runtime/SceneHelper.h"
#include "app/context/ChooseBonusComposition.h"
#include "board/generators/ThreadRandom.h"

#include <exception>
#include <typeinfo>

namespace Corvane::Tallyrun {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A wait unmet for this many frames is logged, once.
constexpr int WaitReportFrames = 600;

} // namespace

// What the statics tell, the current runtime's.
struct TallyrunProjectContext::Statics {
    Setup Configured;
    bool IsInitialized = false;
    bool IsQuitting = false;
    std::vector<std::string> Disposed;
};

TallyrunProjectContext::Statics& TallyrunProjectContext::State() {
    return Core::Runtime::Current().GetOrCreate<Statics>();
}

namespace {

// Cross-promotion waits for the main menu on top of the menu scene; a menu
// scene without its windows counts as showing it, as for deep links.
bool IsMainMenuOnTop() {
    if (!SceneHelper::IsMenuScene()) {
        return false;
    }
    const auto windows = Core::DI::ProjectContext::TryGetInstance<IMenuSceneWindows>();
    return !windows || windows->IsMainScreenOnTop();
}

void Report(const std::string& source, Platform::ExceptionReason reason, const std::string& object,
            const std::string& message) {
    Log::Write(Log::LogType::Error, source + ": " + message);
    if (const auto sender = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        sender->SendGameHandledException(source, reason, object, message);
    }
}

// Brings the saves of older versions to today's layout; a failing migrator
// is reported by the chain, which runs it again at the next start.
void MigrateFiles(const Data::MigrationServices& services) {
    Data::VersionMigrationController(services).MigrateFilesBeforeInitialization();
}

// The server links and transfer limits; a missing or broken settings file is
// reported and the game runs with no server.
void InitServerSettings(const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "settings" / Net::ServerSettingsScrObj::AssetName;
    auto loaded = Net::ServerSettingsScrObj::Load(file);
    if (!loaded) {
        Report("Initialization", Platform::ExceptionReason::no_file, file.filename().string(),
               "cannot read " + file.string() + ": " + loaded.Error().message);
        Net::ServerSettings::Init(std::make_shared<Net::ServerSettingsScrObj>());
        return;
    }
    // The player's own servers (DATA/native/server_settings.json) over the
    // shipped ones; a broken file is reported and the shipped ones stay.
    const std::filesystem::path local =
        std::filesystem::absolute(Corvane::Utils::ApplicationUtils::PersistentDirectory()).parent_path() / "native" /
        Net::ServerSettingsScrObj::AssetName;
    namespace RegularFile = DataManagement::RegularFile;
    if (auto localText = RegularFile::TryReadText(local, RegularFile::Limits::NativeJson)) {
        auto shippedText = RegularFile::TryReadText(file, RegularFile::Limits::SettingsJson, RegularFile::Links::Follow);
        auto merged = shippedText ? Net::ServerSettingsScrObj::FromJson(*shippedText, *localText)
                                  : Net::ServerSettingsScrObj::LoadResult(loaded);
        if (merged) {
            loaded = std::move(merged);
        } else {
            Report("Initialization", Platform::ExceptionReason::invalid_value, local.filename().string(),
                   "cannot use " + local.string() + ": " + merged.Error().message);
        }
    } else if (localText.Error().reason != RegularFile::ReadFailure::Missing) {
        Report("Initialization", Platform::ExceptionReason::read_exception, local.filename().string(),
               localText.Error().message);
    }
    Engine::WebRequest::SetLimits(loaded.Value()->TransportLimits());
    Net::ServerSettings::Init(loaded.Value());
}

// Installs the balance package the remote configuration names (downloaded
// from the content server when one is set), then makes the installed one the
// games' balance. Holds what it uses, so it may outlive the context.
Core::Tasks::Task<> UpdateBalance(std::shared_ptr<Net::IResourceProvider> web, GameBalanceFolders folders,
                                  std::shared_ptr<DataManagement::IDataProvider> text,
                                  std::shared_ptr<Platform::IConfigController> config,
                                  std::shared_ptr<const Economy::IExtendedParamsProvider> params,
                                  std::shared_ptr<Data::GameProfileManager> profile) {
    co_await GameBalanceUpdater::UpdateGameBalance(std::move(web), text, config, params, folders,
                                                   FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>());
    profile->LoadGameBalance(text->GetValue<std::string>(GameBalanceConstants::GameBalanceVersionKey,
                                                         std::string(GameBalanceConstants::DefaultGameBalanceCvr)));
    StandIns::Done("balance update");
}

// A window's class name without its namespaces ("GameWindowController"), the
// name the screen tracker knows it by.
std::string WindowTypeName(const VaneUI::IWindowController& window) {
    const std::string name = Base::TypeName(typeid(window));
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The level counters of the metrics plugin, registered once per start.
void CreateMetrics(Core::ContextBase& context) {
    using Platform::Metric;
    using Platform::MetricType;
    auto metrics = std::make_shared<Platform::VaneMetrics>();
    context.BindWithImplementation<Platform::IVaneMetrics>(metrics);
    const Metric counters[] = {
        Metric::Create("p_lev_start_s", 0, MetricType::Session),    Metric::Create("p_lev_start_ns", 0, MetricType::SessionNs),
        Metric::Create("p_lev_finish_s", 0, MetricType::Session),   Metric::Create("p_lev_finish_ns", 0, MetricType::SessionNs),
        Metric::Create("p_lev_start", 0, MetricType::Lifetime),     Metric::Create("p_lev_finish", 0, MetricType::Lifetime),
    };
    metrics->RegisterMetrics(counters);
}

} // namespace

// The values the steps share, kept between frames.
struct TallyrunProjectContext::Startup {
    std::shared_ptr<Platform::IVaneUtils> VaneUtils;
    std::shared_ptr<Platform::IVaneAbController> AbController;
    std::shared_ptr<Platform::IConfigController> ConfigController;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Platform::AdsManagerTallyrun> Ads;
    std::shared_ptr<LocalDataStorage::LocalStorage> LocalStorage;
    std::shared_ptr<Economy::IExtendedParamsProvider> ExtendedParams;
    std::shared_ptr<Economy::ExtendedParamsValidator> ParamsValidator;
    std::shared_ptr<Coins::CoinsParamsWrapper> CoinsParams;
    std::shared_ptr<GameStagesDbManager> StagesDbManager;
    std::shared_ptr<Platform::GameAnalyticsSender> GameAnalytics;
    std::shared_ptr<Platform::GScreenAnalyticsController> ScreenAnalytics;
    std::shared_ptr<Platform::ICoinsAnalyticsSender> CoinsAnalytics;
    std::shared_ptr<Data::GameProfileManager> GameProfileManager;
    std::shared_ptr<Data::UserProfileManager> UserProfileManager;
    std::shared_ptr<Data::GameModelManager> GameModelManager;
    std::shared_ptr<ExtraChallenge::ExtraChallengeDataManager> ExtraChallengeData;
    std::shared_ptr<Gameplay::GameEvents> GameEvents;
    std::shared_ptr<Net::CNetwork> Network;
    std::shared_ptr<Net::IWebRequestProvider> WebRequestProvider;
    std::shared_ptr<Net::Content::WebResourceProvider> WebResources;
    std::shared_ptr<Net::IResourceProviderFacade> ResourceFacade;
    Localization::LocalizationAssets::Services Localization;
    std::shared_ptr<Sound::PlaybackControllerService> Sounds;
    std::vector<std::shared_ptr<Sound::SoundEngineSettingsScriptable>> SoundSettings;
    std::shared_ptr<Localization::ThemeManager> ThemeManager;
    Core::Tasks::Task<> Balance;
};

void TallyrunProjectContext::Configure(Setup setup) { State().Configured = std::move(setup); }

void TallyrunProjectContext::RegisterTemplate() {
    Engine::TemplateRegistry::Register("ProjectContext", [](Engine::Transform* parent) {
        Engine::GameObject* go = Engine::GameObject::Create("ProjectContext", parent);
        go->AddComponent<TallyrunProjectContext>();
        return go;
    });
}

bool TallyrunProjectContext::IsInitialized() { return State().IsInitialized; }

bool TallyrunProjectContext::IsQuitting() { return State().IsQuitting; }

const std::vector<std::string>& TallyrunProjectContext::DisposedOnDestroy() { return State().Disposed; }

bool TallyrunProjectContext::IsStartupRunning() const { return _routine.IsRunning(); }

void TallyrunProjectContext::InitContainer() {
    _setup = State().Configured;
    if (!_setup.MigrateFilesBeforeInitialization) {
        _setup.MigrateFilesBeforeInitialization = MigrateFiles;
    }
    if (!_setup.MakeExtendedParams) {
        _setup.MakeExtendedParams = [](const auto& config, const auto& cached) {
            return std::make_shared<Economy::ExtendedParamsProvider>(
                config, cached, FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>());
        };
    }
    _startup = std::make_unique<Startup>();
    auto& context = *InternalContext();

    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        host->SetTargetFrameRate(60);
        if (!Corvane::Utils::ScreenUtils::IsTablet()) {
            host->SetOrientation(Engine::ScreenOrientation::Portrait);
        }
    }
    // Reports made before start-up binds the sender still go out.
    if (!Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        Platform::IGameErrorsAndExceptionsAnalyticsSender::SetInstance(
            std::make_shared<Platform::GameErrorsAndExceptionsAnalyticsSender>());
    }
    InitServerSettings(_setup.Assets);
    AttachUiElements();
    // Forwards the log's exception lines to the crash reporter of app load.
    gameObject()->AddComponent<Platform::VaneCrashlytics>();

    auto app = Platform::VaneAppController::Create();
    _vaneAppController = app;
    context.BindWithImplementation<Platform::IVaneAppController>(app);
    context.Bind<Platform::IVaneAbController>(Platform::VaneAbController::Create());
    auto utils = Platform::VaneUtils::Create();
    context.BindWithImplementation<Platform::IVaneUtils>(utils);
    _startup->VaneUtils = utils;
    BindDataProviders();
    // Popup conditions come with the menus.
    context.Bind<Utils::ITimeProvider>(std::make_shared<Utils::TimeProvider>(app));
    context.Bind<Platform::IConfigController>(Platform::VaneConfig::Create());
    _startup->Ads = Platform::AdsManagerTallyrun::Create(context);
    context.BindWithImplementation<Platform::IAdsManager>(_startup->Ads);
    BindService<Platform::IAdsManagerTallyrun>(context, _startup->Ads);
    BindService<Platform::IBannerAdverts>(context, _startup->Ads);
    auto supportDesk = Platform::VaneZendesk::Create();
    context.BindWithImplementation<Platform::IVaneZendesk>(supportDesk);
    _startup->SupportDesk = supportDesk;
    _consent = app->ConsentAccepted().Subscribe([this](bool accepted) { OnGdprAccepted(accepted); });
}

void TallyrunProjectContext::BindDataProviders() {
    auto& context = *InternalContext();
    _storageInfo = std::make_shared<DataSave::TallyrunStorageInfoProvider>(_startup->VaneUtils);
    BindService<DataSave::IStorageInfoProvider>(context, _storageInfo);
    // The save layer reports through the sender installed at the start of the container.
    const auto errors = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance();
    auto json = std::make_shared<DataSave::JsonProviderTallyrun>(errors);
    const std::filesystem::path basePath = Corvane::Utils::ApplicationUtils::PersistentDirectory();
    // Saves reach the disk on the writer thread; ForceSave waits for them.
    _saveQueue = std::make_shared<DataSave::SaveWriteQueue>();
    auto textDisk = std::make_shared<DataSave::QueuedDiskOperations<std::string>>(
        std::make_shared<DataSave::DiskOperationsSafeDecorator<std::string>>(
            std::make_shared<DataSave::FileDiskOperationsString>(basePath, _storageInfo), errors),
        _saveQueue);
    _textProvider = std::make_shared<DataSave::DataProvider<std::string>>(json, textDisk, errors);
    auto textBackup = std::make_shared<DataSave::BackupDataProvider<std::string>>(json, textDisk, errors);
    context.Bind<DataSave::JsonProviderTallyrun>(json);
    BindService<DataManagement::IDataProvider>(context, _textProvider);
    BindService<DataSave::DataProvider<std::string>>(context, _textProvider);
    BindService<DataSave::IDiskOperations<std::string>>(context, textDisk);
    BindService<DataSave::BackupDataProvider<std::string>>(context, textBackup);

    auto binaryDisk = std::make_shared<DataSave::QueuedDiskOperations<Bytes>>(
        std::make_shared<DataSave::DiskOperationsSafeDecorator<Bytes>>(
            std::make_shared<DataSave::FileDiskOperationsBinary>(basePath, _storageInfo), errors),
        _saveQueue);
    _binaryProvider = std::make_shared<DataSave::DataProvider<Bytes>>(
        std::make_shared<DataSave::BinarySerializerTallyrun>(), binaryDisk, errors);
    _backupBinaryProvider = std::make_shared<DataSave::BackupDataProvider<Bytes>>(
        std::make_shared<DataSave::BinarySerializerTallyrun>(), binaryDisk, errors);
    BindService<DataSave::DataProvider<Bytes>>(context, _binaryProvider);
    BindService<DataSave::BackupDataProvider<Bytes>>(context, _backupBinaryProvider);
    BindService<DataSave::IDiskOperations<Bytes>>(context, binaryDisk);
}

void TallyrunProjectContext::OnGdprAccepted(bool accepted) {
    if (!accepted) {
        return;
    }
    _consent = {};
    _routine = StartCoroutine(Initialization());
}

Engine::WaitUntil TallyrunProjectContext::WaitFor(int step, const char* typeName, std::function<bool()> ready) {
    auto frames = std::make_shared<int>(0);
    return Engine::WaitUntil{[step, typeName, frames, ready = std::move(ready)] {
        if (ready()) {
            return true;
        }
        if (++*frames == WaitReportFrames) {
            Log::Write(Log::LogType::Warning,
                       "startup: step " + std::to_string(step) + " waits for " + std::string(typeName));
        }
        return false;
    }};
}

bool TallyrunProjectContext::RunStep(int step, void (TallyrunProjectContext::*body)()) {
    _step = step;
    if (_setup.Progress) {
        _setup.Progress("startup " + std::to_string(step));
    }
    try {
        (this->*body)();
        return true;
    } catch (const std::exception& e) {
        Report("Initialization", Platform::ExceptionReason::logic_error, typeid(e).name(),
               "step " + std::to_string(step) + ": " + e.what());
        return false;
    }
}

Engine::Routine TallyrunProjectContext::Initialization() {
    if (!RunStep(0, &TallyrunProjectContext::Step0)) {
        co_return;
    }
    co_yield WaitFor(0, "IVaneUtils", [s = _startup.get()] { return s->VaneUtils->IsInitialized(); });
    if (!RunStep(1, &TallyrunProjectContext::Step1)) {
        co_return;
    }
    co_yield WaitFor(1, "IVaneAbController", [s = _startup.get()] { return s->AbController->IsInitialized(); });
    if (!RunStep(2, &TallyrunProjectContext::Step2)) {
        co_return;
    }
    co_yield WaitFor(2, "IConfigController", [s = _startup.get()] { return s->ConfigController->IsInitialized(); });
    if (!RunStep(3, &TallyrunProjectContext::Step3)) {
        co_return;
    }
    co_yield WaitFor(3, "VaneZendesk", [s = _startup.get()] { return s->SupportDesk->IsInitialized(); });
    if (!RunStep(4, &TallyrunProjectContext::Step4)) {
        co_return;
    }
    State().IsInitialized = true;
    if (_setup.Progress) {
        _setup.Progress("startup done");
    }
}

void TallyrunProjectContext::Step0() {
    _queueManager = std::make_shared<Queue::VaneQueueManager>();
    InternalContext()->Bind<Queue::VaneQueueManager>(_queueManager);
    _startup->VaneUtils = FindService<Platform::IVaneUtils>();
    if (!_startup->VaneUtils) {
        throw Base::ArgumentNullException("IVaneUtils");
    }
}

void TallyrunProjectContext::Step1() {
    auto& context = *InternalContext();
    LocalDataStorage::LocalStorageEnvironment environment;
    environment.AvailableBytes = [utils = _startup->VaneUtils](const std::string&) -> std::optional<std::int64_t> {
        return utils->GetAvailableDiskMemoryBytes();
    };
    environment.LimitLogs = [] () -> std::optional<std::int32_t> {
        if (const auto config = FindService<Platform::IConfigController>()) {
            return config->TryGetInt("lds_limit_logs");
        }
        return std::nullopt;
    };
    _startup->LocalStorage = std::make_shared<LocalDataStorage::LocalStorage>(
        LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
    BindService<LocalDataStorage::LocalStorage>(context, _startup->LocalStorage);
    CreateMetrics(context);
    _startup->AbController = FindService<Platform::IVaneAbController>();
    if (!_startup->AbController) {
        throw Base::ArgumentNullException("IVaneAbController");
    }
}

void TallyrunProjectContext::Step2() {
    auto& context = *InternalContext();
    if (const auto errors = Platform::IGameErrorsAndExceptionsAnalyticsSender::Instance()) {
        BindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>(context, errors);
    }
    if (const auto crashes = Platform::IVaneCrashlytics::Instance()) {
        BindService<Platform::IVaneCrashlytics>(context, crashes);
    }
    _startup->Network = std::make_shared<Net::CNetwork>(std::uint8_t{7});
    BindService<Net::CNetwork>(context, _startup->Network);
    Engine::GameObject* requestHelper = Engine::GameObject::Create("RequestHelper");
    Engine::Object::DontDestroyOnLoad(requestHelper);
    _startup->WebRequestProvider = std::make_shared<Net::GamehostWebRequestProvider>(
        requestHelper->AddComponent<Net::CNetworkRequestHelper>());
    BindService<Net::IWebRequestProvider>(context, _startup->WebRequestProvider);
    Data::MigrationServices migration;
    migration.Persistent = Corvane::Utils::ApplicationUtils::PersistentDirectory();
    migration.GameResources = Corvane::Utils::ApplicationUtils::GameResources();
    migration.Text = _textProvider;
    migration.Binary = _binaryProvider;
    migration.StorageInfo = _storageInfo;
    migration.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    _setup.MigrateFilesBeforeInitialization(migration);
    // After the migration, so that tags it converts count from this start on.
    CreateResourceProvider();
    _startup->ConfigController = FindService<Platform::IConfigController>();
    if (!_startup->ConfigController) {
        throw Base::ArgumentNullException("IConfigController");
    }
}

// The game's content chain: the content server ("GameContent" link; none
// set means nothing downloads), one cache of its downloads in the game
// resources folder, the shipped files, the fallback facade over them, and
// the package reader.
void TallyrunProjectContext::CreateResourceProvider() {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    const auto settings = Net::ServerSettings::Instance();
    const std::string server =
        Net::ServerSettings::GetLink(std::string(Net::Content::ContentConstants::ServerLinkName)).value_or("");
    // Under the "[Content]" log switch, off by default: an offline start says nothing.
    if (server.empty() && Log::CLog::IsLog("[Content]")) {
        Log::Write(Log::LogType::Log, "content: no content server set, the shipped content is used");
    }
    s.WebResources = std::make_shared<Net::Content::WebResourceProvider>(
        s.Network, Net::Content::ContentConstants::GetUrl(server, settings ? settings->AppBundle() : ""));
    BindService<Net::Content::WebResourceProvider>(context, s.WebResources);
    auto cache = std::make_shared<Net::Content::CacheResourceProviderDecorator>(
        s.WebResources, Corvane::Utils::ApplicationUtils::GameResources());
    auto shipped = std::make_shared<Net::Content::StreamingAssetsFileProvider>(_setup.Assets);
    auto first = std::make_shared<Net::Content::FallbackWebResourceProvider>(cache, shipped, cache, _binaryProvider);
    BindService<Net::IResourceProvider>(context, first);
    BindService<Net::IPreloadProvider>(context, first);
    auto facade = std::make_shared<Net::Content::FallbackWebResourceProviderV2>(cache, shipped, cache, _binaryProvider);
    s.ResourceFacade = facade;
    BindService<Net::IResourceProviderFacade>(context, facade);
    BindService<Net::ICvrReader>(
        context, std::make_shared<Net::Content::CvrReader>(FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>()));
}

void TallyrunProjectContext::Step3() {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    auto cached = std::make_shared<ConfigControllerCached>(s.ConfigController);
    s.ExtendedParams = _setup.MakeExtendedParams(s.ConfigController, cached);
    if (!s.ExtendedParams) {
        throw Base::ArgumentNullException("ExtendedParamsProvider");
    }
    BindService<Economy::IExtendedParamsProvider>(context, s.ExtendedParams);
    // The validator and the coin parameters read the typed provider itself.
    const auto typedParams = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(s.ExtendedParams);
    if (typedParams) {
        s.ParamsValidator = std::make_shared<Economy::ExtendedParamsValidator>(typedParams);
        BindService<Economy::ExtendedParamsProvider>(context, typedParams);
        BindService<Economy::ExtendedParamsValidator>(context, s.ParamsValidator);
    }
    BindService<UI::Banners::IBannerHistory>(context,
                                             std::make_shared<UI::Banners::BannersHistoryManager>(
                                                 _binaryProvider, FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>()));
    StandIns::Done("banners history");
    auto globalParameters = std::make_shared<GlobalParametersController>(_binaryProvider);
    globalParameters->Initialize();
    BindService<IGlobalParametersController>(context, globalParameters);
    if (_setup.BindTutorialManager) {
        _setup.BindTutorialManager(context);
    } else {
        StandIns::Skipped("tutorial manager");
    }

    auto balanceLoader = std::make_shared<GameBalanceLoader>(
        GameBalanceFolders{Corvane::Utils::ApplicationUtils::GameResources(), _setup.Assets,
                           Corvane::Utils::ApplicationUtils::PersistentDirectory()},
        FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>());
    s.GameProfileManager = std::make_shared<Data::GameProfileManager>(_binaryProvider, balanceLoader);
    s.GameProfileManager->SetGameSettings(std::make_shared<GameSettings>());
    BindService<Data::GameProfileManager>(context, s.GameProfileManager);
    auto stages = std::make_shared<Data::StagesDataManager>(_binaryProvider);
    BindService<Data::StagesDataManager>(context, stages);
    auto modes = _gameModes = std::make_shared<Gameplay::GameModeServices>();
    modes->GameProfileManager = s.GameProfileManager;
    modes->ExtendedParams = s.ExtendedParams;
    modes->Errors = Platform::NoGameErrors::Or(FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>());
    auto strategies = std::make_shared<Gameplay::GameStrategyManager>(modes);
    BindService<Gameplay::GameStrategyManager>(context, strategies);
    Data::GameTimeManager::Notifications notifications;
    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        notifications.ApplicationQuitting = &host->quitting();
        notifications.FocusChanged = &host->focusChanged();
    }
    notifications.InterstitialStateChanged = &s.Ads->InterstitialStateChanged();
    notifications.RewardedStateChanged = &s.Ads->RewardedStateChanged();
    auto times = std::make_shared<Data::GameTimeManager>(_binaryProvider, notifications);
    modes->GameTimeManager = times;
    BindService<Data::GameTimeManager>(context, times);
    auto models = std::make_shared<Data::GameModelManager>(
        _binaryProvider, FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>());
    s.GameModelManager = models;
    BindService<Data::GameModelManager>(context, models);
    auto matches = std::make_shared<Gameplay::GameMatchesAnalyticsManager>(_binaryProvider);
    BindService<Gameplay::GameMatchesAnalyticsManager>(context, matches);

    s.Sounds = std::make_shared<Sound::PlaybackControllerService>();
    s.UserProfileManager = std::make_shared<Data::UserProfileManager>(_backupBinaryProvider, _binaryProvider,
                                                                     s.ExtendedParams, s.ConfigController, s.Sounds);
    AddSoundSettings();
    // Loaded here for the game manager; its controller, which empties a bet
    // left by an earlier run, comes with the coins in step 4.
    s.ExtraChallengeData = std::make_shared<ExtraChallenge::ExtraChallengeDataManager>(_binaryProvider);
    BindService<Economy::IExtraChallengeDataManager>(context, s.ExtraChallengeData);
    BindService<ExtraChallenge::ExtraChallengeDataManager>(context, s.ExtraChallengeData);

    Gameplay::GameManager::Services services;
    services.GameProfileManager = s.GameProfileManager;
    services.StagesDataManager = stages;
    services.GameTimeManager = times;
    services.GameStrategyManager = strategies;
    services.GameModelManager = models;
    services.MatchesAnalyticsManager = matches;
    services.ExtraChallengeDataManager = s.ExtraChallengeData;
    services.UserProfileManager = s.UserProfileManager;
    services.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    services.ReloadGameScene = [] { SceneHelper::LoadScene(ProjectScenes::Game); };
    BindService<Gameplay::GameManager>(context, std::make_shared<Gameplay::GameManager>(std::move(services)));
    BindService<Sound::IPlaybackController>(context, s.Sounds);

    context.Bind<DeepLinkController>(
        std::make_shared<DeepLinkController>(_vaneAppController, &s.Ads->InterstitialStateChanged(),
                                             *::Corvane::Utils::RoutineManager::Instance()));
    BindService<Data::UserProfileManager>(context, s.UserProfileManager);
    if (typedParams) {
        s.CoinsParams = std::make_shared<Coins::CoinsParamsWrapper>(typedParams);
        BindService<Coins::CoinsParamsWrapper>(context, s.CoinsParams);
    }
    SleepTimeoutController::Instance().Init(
        [profile = s.UserProfileManager] { return profile->Profile().IsAutoLock; },
        _setup.ApplySleepTimeout ? _setup.ApplySleepTimeout
                                 : SleepTimeoutController::ScreenTimeout(Engine::Screen::SetSleepTimeout));
    auto haptics = std::make_shared<Haptic::NoHaptics>();
    haptics->SetEnabled(s.UserProfileManager->Profile().IsVibration);
    context.Bind<Haptic::IHapticProvider>(haptics);
    Platform::GameAnalyticsSender::Services analytics;
    analytics.DataProvider = _binaryProvider;
    analytics.GameProfile = s.GameProfileManager;
    analytics.Stages = stages;
    analytics.Times = times;
    analytics.UserProfile = s.UserProfileManager;
    analytics.Matches = matches;
    analytics.GameModel = models;
    if (typedParams) {
        analytics.IsHintEmotionEnabled = [typedParams] { return typedParams->GetHintEmotionEnabled(); };
    }
    analytics.Metrics = FindService<Platform::IVaneMetrics>();
    analytics.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    analytics.EngineTime = [] { return Engine::Time::unscaledTime(); };
    // One touch kind for every game scene, so that a second cell reached by a
    // drag is reported as one.
    auto touchType = std::make_shared<GameUi::TouchTypeInfo>();
    BindService<GameUi::TouchTypeInfo>(context, touchType);
    analytics.IsDragging = [touchType] { return touchType->Type == GameUi::TouchType::Dragging; };
    analytics.FindChooseBonus = [] { return FindService<Gameplay::ChooseBonus::ChooseBonusController>(); };
    s.GameAnalytics = std::make_shared<Platform::GameAnalyticsSender>(std::move(analytics));
    s.UserProfileManager->SendInitialEvents(*s.GameAnalytics);
    BindService<Platform::IGameAnalyticsSender>(context, s.GameAnalytics);
    BindService<Platform::GameAnalyticsSender>(context, s.GameAnalytics);
    // The mode strategies send "g_stage_start" through it.
    modes->GameAnalyticsSender = s.GameAnalytics;
    s.ScreenAnalytics = std::make_shared<Platform::GScreenAnalyticsController>(s.GameAnalytics);
    BindService<Platform::GScreenAnalyticsController>(context, s.ScreenAnalytics);
    _screenOpened = VaneUI::WindowsManager::OpenWindowStatic().Subscribe(
        [screens = std::weak_ptr(s.ScreenAnalytics)](const VaneUI::WindowControllerPtr& window,
                                                     VaneUI::IWindowsManager&) {
            const auto tracker = screens.lock();
            if (window && tracker) {
                tracker->OnWindowOpen(WindowTypeName(*window), false);
            }
        });
    s.CoinsAnalytics = std::make_shared<Platform::CoinsAnalyticsSender>();
    BindService<Platform::ICoinsAnalyticsSender>(context, s.CoinsAnalytics);
    BindService<Platform::IOnboardingAnalyticsWrapper>(
        context, std::make_shared<Platform::OnboardingAnalyticsWrapper>(s.GameProfileManager, models, s.GameAnalytics));
    auto gameEvents = std::make_shared<Gameplay::GameEvents>();
    s.GameEvents = gameEvents;
    BindService<Gameplay::IGameEvents>(context, gameEvents);
    BindService<Gameplay::IGameEventsInvoker>(context, gameEvents);
    s.StagesDbManager = std::make_shared<GameStagesDbManager>(
        Corvane::Utils::ApplicationUtils::GameResources(), _setup.Assets,
        FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>());
    s.StagesDbManager->Initialize(s.WebResources, s.ExtendedParams, s.ConfigController);
    BindService<GameStagesDbManager>(context, s.StagesDbManager);
    CreateLocalization();
    context.Bind<Core::IDeviceTypeProvider>(std::make_shared<Core::DeviceTypeProvider>());
    CreateNotifications();
    BindService<Platform::ICrossPromoController>(
        context, std::make_shared<Platform::CrossPromoController>(
                     s.VaneUtils, s.UserProfileManager, s.Ads, _vaneAppController, s.GameModelManager,
                     Platform::CrossPromoController::Hooks{[] { return IsQuitting(); }, IsMainMenuOnTop}));
    CreateRateUs();
    if (Corvane::Utils::ApplicationUtils::IsInternetConnection() && s.ConfigController->IsConfigLoaded()) {
        ValidateParams();
    } else {
        _configUpdated = s.ConfigController->ConfigUpdated().Subscribe([this] { OnConfigUpdated(); });
    }
}

// The reminders planned when the app goes to the background: the game's own
// (assets/settings/local_notifications.json), the daily challenge's and the
// events'; the planner is bound as itself, the daily challenge's side of its
// adapter too.
void TallyrunProjectContext::CreateNotifications() {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    auto random = std::make_shared<Base::Random>();
    auto provider = Notifications::LocalNotificationsProviderScriptable::Read(
        _setup.Assets / "settings" / "local_notifications.json",
        [random](std::int32_t count) { return random->Next(count); });
    auto dailyChallenge = std::make_shared<DailyChallenge::DailyChallengeNotificationAdapter>();
    BindService<DailyChallenge::DailyChallengeNotificationAdapter>(context, dailyChallenge);
    auto adapter = std::make_shared<Notifications::CompositeNotificationsAdapter>(
        std::vector<std::shared_ptr<Notifications::INotificationsAdapter>>{
            std::make_shared<Notifications::LocalNotificationsAdapter>(provider),
            std::make_shared<Notifications::DcNotificationsAdapter>(dailyChallenge),
            std::make_shared<Notifications::EventsCoreNotificationAdapter>(
                [] { return FindService<Events::IEventsPublicApi>(); })});
    auto scheduler = std::make_shared<Notifications::NotificationSchedulerAndroid>(
        s.Localization.Controller, _textProvider, s.VaneUtils, std::make_shared<Platform::NativeLocalNotifications>());
    BindService<Notifications::LocalNotificationsPlanner>(
        context, std::make_shared<Notifications::LocalNotificationsPlanner>(*_vaneAppController, std::move(scheduler),
                                                                           std::move(provider), std::move(adapter)));
}

// The content service's client ("CGAS" server link; none set keeps it
// offline), bound by type and as the resources provider; its request
// headers carry the language of `listener`.
std::shared_ptr<Net::IResourcesProvider>
TallyrunProjectContext::CreateCgas(const std::shared_ptr<Localization::ILocalizationListener>& listener) {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    auto link = std::make_shared<CGAS::CGASServerLink>(CGAS::CGASServerLink::FromServerSettings());
    auto headers = std::make_shared<CGAS::DefaultRequestsHeadersProvider>(_vaneAppController, listener);
    CGAS::ResourcesProvider::Environment environment;
    environment.PersistentFolder = Corvane::Utils::ApplicationUtils::PersistentDirectory();
    auto provider = std::make_shared<CGAS::ResourcesProvider>(
        *s.ConfigController, std::move(link),
        std::make_shared<DataSave::JsonProviderTallyrun>(FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>()),
        std::move(headers),
        s.Network, CGAS::ResourcesProvider::_DefaultRequestsQueueSize, std::move(environment));
    BindService<CGAS::ResourcesProvider>(context, provider);
    BindService<Net::IResourcesProvider>(context, provider);
    return provider;
}

// The program's one localisation controller (the static instance every text
// component reads) and its fonts, whose bundles the content service may
// fetch.
void TallyrunProjectContext::CreateLocalization() {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    auto detector = std::make_shared<Localization::LanguageDetector>(s.VaneUtils);
    BindService<Localization::ILanguageDetector>(context, detector);
    s.Localization = Localization::LocalizationAssets::Start(
        _setup.Assets, detector,
        [this](const std::shared_ptr<Localization::LocalizationListener>& listener) { return CreateCgas(listener); });
    BindService<Localization::LocalizationController>(context, s.Localization.Controller);
    BindService<Localization::ILocalizationListener>(context, s.Localization.Listener);
    BindService<Localization::TextFontsControllerBase>(context, s.Localization.Fonts);
    // The support desk shows agents the player's language.
    const auto tellSupportDesk = [desk = s.SupportDesk, controller = std::weak_ptr(s.Localization.Controller)] {
        if (const auto localization = controller.lock()) {
            desk->SetCustomParameter(std::string(Platform::VaneZendesk::GameplayLanguageKey), localization->GetActual());
        }
    };
    _languageChanged = s.Localization.Controller->OnLanguageChange().Subscribe(tellSupportDesk);
    tellSupportDesk();
}

// The rate-us module over the shipped defaults; its old entries live under
// "save/rate" of the text provider. Bound with its windows' adapter, which
// the game scene hands its windows manager. Its own texts and fonts come
// from the content service only when the service has a link: offline it
// asks nothing and its windows keep the project's texts and fonts.
void TallyrunProjectContext::CreateRateUs() {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    auto adapter = std::make_shared<Platform::RateUsUiAdapter>(s.Sounds);
    Platform::RateUsController::Services services;
    services.UiAdapter = adapter;
    services.DataProvider = std::make_shared<DataSave::DataProviderKeyDecorator>(_textProvider, "save/rate");
    services.Config = s.ConfigController;
    services.VaneUtils = s.VaneUtils;
    if (!CGAS::CGASServerLink::FromServerSettings().GetLink().empty()) {
        services.Localization.Resources = FindService<Net::IResourcesProvider>();
    }
    services.Localization.LanguageDetector = FindService<Localization::ILanguageDetector>();
    services.Localization.ProjectController = s.Localization.Controller;
    services.Localization.ProjectFonts = s.Localization.Fonts;
    services.Localization.CultureInfo = Localization::LocalizationAssets::LoadCultureInfoConfig(_setup.Assets);
    services.Localization.FontsSettings =
        Platform::ReadRateUsFontsSettings(_setup.Assets / "settings" / "rate_us_fonts.json");
    auto rateUs = std::make_shared<Platform::RateUsController>(
        Platform::RateUsConfig::Read(_setup.Assets / "settings" / "rate_us_config.json"), std::move(services),
        *s.LocalStorage);
    BindService<Platform::RateUsUiAdapter>(context, adapter);
    BindService<Platform::RateUsController>(context, rateUs);
    rateUs->Initialize();
}

// The awards module: offline until "awards.profile" and "awards.catalog"
// have links. Its screens' sounds and the calendar a cup opens come later.
void TallyrunProjectContext::CreateAwards() {
    Startup& s = *_startup;
    auto json = FindService<DataSave::JsonProviderTallyrun>();
    if (!json) {
        throw Base::ArgumentNullException("JsonProviderTallyrun");
    }
    _awardsContent = std::make_unique<Awards::CvcsAwardsContentProvider>(_vaneAppController, s.Network);
    _awardsManager = std::make_shared<Awards::AwardsManager>();
    const std::weak_ptr<Localization::LocalizationController> localization = s.Localization.Controller;
    _awardsManager->Init({*_textProvider, *json, *_vaneAppController, *s.Network, *s.Localization.Controller,
                          [localization] {
                              const auto controller = localization.lock();
                              return controller ? controller->GetActualFileCode() : std::string();
                          },
                          *s.AbController, Awards::AwardsServiceLinks::FromServerSettings(), *_awardsContent},
                         Awards::AwardsManagerSettings::Read(_setup.Assets / "settings" / "AwardsManagerSettings.json"));
    _awardsManager->SetOptions(Awards::ActiveOptions::Events);
    BindService<Awards::AwardsManager>(*InternalContext(), _awardsManager);
}

// The rewarded flow over the adverts module, with the game's settings
// (assets/settings/rewarded_settings.json). Bound as the wrapper and as the
// screens' IRewardedWrapper; a scene gives it its windows manager.
void TallyrunProjectContext::CreateRewarded() {
    const auto utils = FindService<Platform::IVaneUtils>();
    if (!utils) {
        throw Base::ArgumentNullException("IVaneUtils");
    }
    const auto ads = FindService<Platform::IAdsManager>();
    if (!ads) {
        throw Base::ArgumentNullException("IAdsManager");
    }
    auto wrapper = std::make_shared<Platform::RewardedWrapper>(
        ads, Platform::RewardedManagerSettings::Load(_setup.Assets / "settings" / "rewarded_settings.json"),
        _startup->ConfigController, utils);
    wrapper->InitializeRewardedManager();
    wrapper->SetSounds(FindService<Sound::IPlaybackController>());
    auto& context = *InternalContext();
    BindService<Platform::RewardedWrapper>(context, wrapper);
    BindService<Platform::IRewardedWrapper>(context, wrapper);
    StandIns::Done("rewarded");
}

// The avatars module, off unless the remote "avatars_enabled" is 1; its
// switch is read once, here.
void TallyrunProjectContext::CreateAvatars() {
    Startup& s = *_startup;
    ModulesImplementation::Avatars::AvatarsGameServices services;
    services.Disk = FindService<DataSave::IDiskOperations<Bytes>>();
    services.Config = s.ConfigController;
    services.Network = s.Network;
    services.App = _vaneAppController;
    services.Ab = s.AbController;
    services.Localization = s.Localization.Controller;
    services.Utils = s.VaneUtils;
    const auto controller = ModulesImplementation::Avatars::MakeAvatarsController(std::move(services), _setup.Assets);
    auto& context = *InternalContext();
    BindService<Corvane::Avatars::AvatarsController>(context, controller);
    BindService<Tallyrun::Avatars::IAvatarsController>(context, controller);
    controller->Initialize();
    StandIns::Done("avatars");
}

// The events framework, last of the services as it builds on the others.
// The event modules and the game's side of the framework (which also binds
// its public side for deep links and reminders) join with their own work,
// so until then the framework runs without types.
// The events framework through the game's binding: no event module exists
// yet, so it runs with no types; its public objects answer the deep links,
// the notifications, the menu's popup chance and the win screen.
void TallyrunProjectContext::CreateEvents() {
    Startup& s = *_startup;
    auto& context = *InternalContext();
    auto settings = Events::Core::Settings::EventCoreSettingsScriptable::Load(_setup.Assets);
    settings->SetScene(std::make_shared<Events::Core::Settings::EventCoreSettingsSceneScriptable>(settings->SceneNames()));
    Events::Core::EventsControllerInitializationManagers managers;
    if (_setup.EventTypes) {
        managers.EventTypeControllers = _setup.EventTypes();
    } else {
        StandIns::Skipped("event modules");
    }
    managers.Settings = std::move(settings);
    managers.AppController = _vaneAppController;
    managers.ConfigController = s.ConfigController;
    managers.AbController = s.AbController;
    managers.VaneUtils = s.VaneUtils;
    managers.CNetwork = s.Network;
    managers.Zendesk = s.SupportDesk;
    managers.Awards = _awardsManager;
    _eventsCore = std::make_shared<Events::Binding::EventsCoreWrapper>(EventsBindingServices(), std::move(managers));
    auto& controller = _eventsCore->Controller();
    if (controller.IsEnabled()) {
        Log::Write(Log::LogType::Log,
                   "events: " + std::to_string(controller.EventsProcessor().Subs().size()) + " event types");
    } else {
        Log::Write(Log::LogType::Log, "events: switched off");
    }
    _eventsStatusBar = WatchEventsStatusBar(_eventsCore);
    BindService<Events::Binding::EventsCoreWrapper>(context, _eventsCore);
    BindService<Events::IEventsCoreWrapper>(context, _eventsCore);
    // The public objects live as long as the wrapper that owns them.
    BindService<Events::IEventsPublicApi>(
        context, std::shared_ptr<Events::IEventsPublicApi>(_eventsCore, &controller.PublicApi().Events()));
    BindService<Events::IEventsPublicApiUi>(context, std::make_shared<EventsPublicUi>(controller.PublicApi().Ui()));
    _gameModes->EventsCoreWrapper = _eventsCore;
    Events::Binding::PreparationWrapper::Services preparation;
    preparation.GameEvents = s.GameEvents;
    preparation.GameModel = s.GameModelManager;
    preparation.GameProfile = s.GameProfileManager;
    preparation.QueueManager = _queueManager;
    preparation.Params = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(s.ExtendedParams);
    preparation.Events = [events = std::weak_ptr(_eventsCore)] { return events.lock().get(); };
    preparation.HasGameWindow = [] { return SceneHelper::IsGameScene(); };
    // No holiday widget exists yet: the step completes at once.
    auto preparationWrapper = std::make_shared<Events::Binding::PreparationWrapper>(std::move(preparation));
    // The context initialises what it binds.
    BindService<Events::Binding::PreparationWrapper>(context, preparationWrapper);
    // The menu's strip hands the area its slots; the area shows a banner
    // only when an event module asks for one.
    _eventsBanners = std::make_shared<Events::Core::ClientEventsBannersController>();
    auto sources = std::make_shared<UI::Banners::BannerSources>();
    sources->EventsArea = _eventsBanners.get();
    sources->Ads = s.Ads;
    context.Bind<UI::Banners::BannerSources>(std::move(sources));
    StandIns::Done("events framework");
}

// What the binding works on: the game's records, coins and adverts, and the
// ways to start a game that the shell knows.
Events::Binding::EventsBindingServices TallyrunProjectContext::EventsBindingServices() {
    Startup& s = *_startup;
    Events::Binding::EventsBindingServices services;
    services.UserProfile = s.UserProfileManager;
    services.GameProfile = s.GameProfileManager;
    services.GameModel = s.GameModelManager;
    services.GameTime = FindService<Data::GameTimeManager>();
    services.LevelStats = _levelStatsManager;
    services.Params = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(s.ExtendedParams);
    services.Coins = FindService<Coins::ICoinsFacade>();
    if (!services.Coins) {
        services.Coins = std::make_shared<Coins::CoinsFacadeDummy>();
    }
    services.Ads = s.Ads;
    services.BannerType = FindService<Platform::IBannerTypeProvider>();
    services.PersistentDirectory = Corvane::Utils::ApplicationUtils::PersistentDirectory();
    services.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    services.Crashlytics = FindService<Platform::IVaneCrashlytics>();
    services.MainMenuMayShowPopup = IsMainMenuOnTop;
    AddEventsScreens(services, s.Ads);
    Events::Binding::EventsLevelStart& start = services.LevelStart;
    // Weak: the game manager's modes hold the wrapper that holds these.
    const std::weak_ptr<Gameplay::GameManager> games = FindService<Gameplay::GameManager>();
    start.PrepareGame = [games](Gameplay::GameType type, const std::shared_ptr<Gameplay::IGameData>& data) {
        if (const auto manager = games.lock()) {
            manager->PrepareGame(type, data, false);
        }
    };
    start.DeleteSavedGame = [games](bool keepStages) {
        if (const auto manager = games.lock()) {
            manager->DeleteData(keepStages);
        }
    };
    start.LoadGameScene = [](GameStartPlacement placement) { SceneHelper::LoadScene(ProjectScenes::Game, placement); };
    // No game-start interstitial shows on the desktop host: the game scene
    // opens at once.
    start.StartGameWithInterstitial = [](Gameplay::GameType, GameStartPlacement placement,
                                         const std::shared_ptr<Gameplay::IGameData>&, bool, bool) {
        SceneHelper::LoadScene(ProjectScenes::Game, placement);
    };
    if (const auto parameters = FindService<IGlobalParametersController>()) {
        start.SetGameId = [parameters](Gameplay::GameType type, const std::optional<std::string>& levelId) {
            parameters->SetGameId(type, levelId.value_or(""));
        };
    }
    start.SendRestartAnalytics = [analytics = s.GameAnalytics, models = s.GameModelManager](Gameplay::GameType type) {
        const auto board = models->Model();
        analytics->SendStageFinish(static_cast<std::int32_t>(type), false, board ? board->OpenCellsCount() : 0);
        analytics->SendGameFinish(Platform::GameFinishStatus::level_restarted, static_cast<std::int32_t>(type), false);
    };
    start.PlayTimesInCurrentSession = [profile = s.GameProfileManager] { return profile->PlayTimesInCurrentSession; };
    return services;
}

void TallyrunProjectContext::CreateExtraChallenge() {
    Startup& s = *_startup;
    auto params = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(s.ExtendedParams);
    if (!params) {
        StandIns::Skipped("coin bet (no typed parameters)");
        return;
    }
    ExtraChallenge::ExtraChallengeController::Services bet;
    bet.Data = s.ExtraChallengeData;
    bet.Parameters = std::make_shared<ExtraChallenge::ExtraChallengeParameters>(params, _setup.ExtraChallengeEnabled);
    bet.Coins = FindService<Coins::ICoinsFacade>();
    if (!bet.Coins) {
        bet.Coins = std::make_shared<Coins::CoinsFacadeDummy>();
    }
    bet.Analytics = s.GameAnalytics;
    bet.GameModel = s.GameModelManager;
    bet.GameProfile = s.GameProfileManager;
    bet.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    bet.FinishedDefaultGames = [profile = s.UserProfileManager] {
        return profile->Profile().TotalFinishedLevelsDefault;
    };
    bet.DaysSinceInstall = [app = _vaneAppController] {
        return (Core::CTime::Now().Date() - app->InstallDate().ToLocalTime().Date()).Days();
    };
    bet.EmojiMessage = [texts = s.Localization.Controller] {
        return texts ? UI::StringExtensions::FixArabic(texts->GetValueByKey("extra_challenge_complete_popup_title"),
                                                       false)
                     : std::string();
    };
    auto controller = std::make_shared<ExtraChallenge::ExtraChallengeController>(std::move(bet));
    auto& context = *InternalContext();
    BindService<Economy::IExtraChallengeController>(context, controller);
    BindService<ExtraChallenge::ExtraChallengeController>(context, controller);
}

void TallyrunProjectContext::Step4() {
    if (_setup.SetSupportDeskParameters) {
        _setup.SetSupportDeskParameters();
    } else {
        StandIns::Skipped("support desk parameters");
    }
    // Not awaited: games use the default balance until it has run.
    _startup->Balance = UpdateBalance(
        _startup->WebResources,
        GameBalanceFolders{Corvane::Utils::ApplicationUtils::GameResources(), _setup.Assets,
                           Corvane::Utils::ApplicationUtils::PersistentDirectory()},
        _textProvider, _startup->ConfigController, _startup->ExtendedParams, _startup->GameProfileManager);
    Core::Tasks::Forget(_startup->Balance);
    _adsStatusBar =
        std::make_unique<Platform::AdsStatusBarVisibilityController>(_startup->Ads, _startup->VaneUtils, _vaneAppController);
    BindService<Platform::IBannerTypeProvider>(*InternalContext(),
                                               std::make_shared<Platform::TallyrunBannerTypeProvider>(*_binaryProvider));
    _removeUserData = _vaneAppController->RemoveUserData().Subscribe(
        [this](const Platform::RemoveUserDataCallback& callback) { OnRemoveUserData(callback); });
    StandIns::Skipped("daily challenge boards");
    Log::CLog::SetLog("[Game]", true);
    auto& context = *InternalContext();
    auto signals = std::make_shared<Gameplay::SignalsToView>();
    BindService<Gameplay::ISignalsToViewReceiver>(context, signals);
    BindService<Gameplay::ISignalsToViewSender>(context, signals);
    if (_setup.BindEmojiPopups) {
        _setup.BindEmojiPopups(context);
    } else {
        StandIns::Skipped("emoji popup events");
    }
    CreateTheme();
    CreateRewarded();
    StandIns::Skipped("daily challenge");
    CreateAwards();
    Startup& s = *_startup;
    if (s.CoinsParams) {
        auto coins = Coins::CreateCoinsFacade(s.CoinsParams, _backupBinaryProvider,
                                              s.CoinsAnalytics, s.GameModelManager);
        BindService<Coins::ICoinsFacade>(context, coins);
        Economy::StoreRepository::Services store;
        store.Params = std::dynamic_pointer_cast<Economy::ExtendedParamsProvider>(s.ExtendedParams);
        store.Config = s.ConfigController;
        store.UserProfile = s.UserProfileManager;
        store.Coins = coins;
        store.Records = _backupBinaryProvider;
        store.Resources = s.ResourceFacade;
        store.Localization = s.Localization.Controller;
        store.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
        auto repository = std::make_shared<Economy::StoreRepository>(std::move(store));
        BindService<Economy::StoreRepository>(context, repository);
        BindService<Economy::IStoreRepository>(context, repository);
    }
    CreateExtraChallenge();
    StandIns::Skipped("live-ops");
    // The best-score titles are localisation keys: the facade's view data
    // show them through the program's one localisation controller.
    _highScoresFacade = std::make_shared<Data::HighScoresFacade>(
        _backupBinaryProvider, s.GameProfileManager, s.GameModelManager, s.Localization.Controller,
        [](std::int32_t score) { return SeedsUtils::ScoreFormat(score); });
    BindService<Data::HighScoresFacade>(context, _highScoresFacade);
    s.GameAnalytics->SetHighScores(_highScoresFacade);
    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        // The daily, weekly and monthly bests roll over at a scene change.
        _activeSceneChanged = host->sceneLoaded().Subscribe(
            [facade = std::weak_ptr(_highScoresFacade)](Engine::Scene, Engine::LoadSceneMode) {
                if (const auto highScores = facade.lock()) {
                    highScores->OnActiveSceneChanged();
                }
            });
    }
    _analyticsScoreSender = std::make_unique<Data::AnalyticsScoreSender>(
        [analytics = s.GameAnalytics](std::int32_t score) { analytics->SendScore(score); },
        _textProvider, s.GameProfileManager, _highScoresFacade->GetAllTimeHighScore());
    _levelStatsManager = std::make_shared<Data::LevelStatsManager>(_textProvider);
    _sessionState = _vaneAppController->SessionStateChanged().Subscribe([this](Platform::VaneSessionState state) {
        if (state == Platform::VaneSessionState::started) {
            _levelStatsManager->TrackLaunch();
        }
    });
    _levelStatsManager->TrackLaunch();
    BindService<Data::LevelStatsManager>(context, _levelStatsManager);
    auto levelStatsHandler =
        std::make_shared<Data::LevelStatsHandler>(_levelStatsManager, s.GameEvents, s.GameModelManager);
    levelStatsHandler->Initialize();
    BindService<Data::LevelStatsHandler>(context, levelStatsHandler);
    if (_setup.RegisterSeedSources) {
        _setup.RegisterSeedSources();
    } else {
        RegisterSeedSources();
    }
    {
        Gameplay::ChooseBonus::ChooseBonusController::Services bonus;
        bonus.GameProfileManager = s.GameProfileManager;
        bonus.UserProfileManager = s.UserProfileManager;
        bonus.SignalsToViewSender = FindService<Gameplay::ISignalsToViewSender>();
        bonus.CoinsFacade = FindService<Coins::ICoinsFacade>();
        bonus.ExtendedParamsProvider = s.ExtendedParams;
        bonus.VaneAppController = _vaneAppController;
        bonus.GameModelManager = s.GameModelManager;
        bonus.GameEventsInvoker = FindService<Gameplay::IGameEventsInvoker>();
        // The main thread's source: the cards' wheels draw from it too, and
        // a --seed run fixes it.
        if (_setup.Seed) {
            Generators::ThreadRandom() = Base::Random(*_setup.Seed);
        }
        std::shared_ptr<Base::Random> random(std::shared_ptr<void>(), &Generators::ThreadRandom());
        BindChooseBonus(context, _setup.Assets, _backupBinaryProvider, FindService<Net::IResourceProviderFacade>(),
                        std::move(random), std::move(bonus));
    }
    BindService<Gameplay::RestartManager>(context, std::make_shared<Gameplay::RestartManager>(_startup->ExtendedParams));
    CreateAvatars();
    CreateEvents();
    StandIns::Skipped("tournaments");
    if (_setup.BindMeScreen) {
        _setup.BindMeScreen(context);
    } else {
        StandIns::Skipped("Me");
    }
}

// The kit's context over its shipped settings, set up with this context's
// container; without readable settings the kit's controls run without it.
void TallyrunProjectContext::AttachUiElements() {
    const std::filesystem::path file = _setup.Assets / "settings" / "ui_elements.json";
    auto settings = UiElements::LoadUiElementsSettings(file);
    if (!settings) {
        Report("Initialization", Platform::ExceptionReason::no_file, file.filename().string(),
               "cannot read " + file.string() + ": " + settings.Error().message);
        return;
    }
    SetScriptableContexts({std::make_shared<UiElements::UIElementsContext>(std::move(settings).Value())});
}

// The game's and the widgets' sound sets; one that cannot be read is
// reported and the game plays on without it. The player's sound setting
// mutes with the profile's own reason, so turning sound on unmutes.
void TallyrunProjectContext::AddSoundSettings() {
    Startup& s = *_startup;
    for (const char* name : {"game_sounds.json", "widget_sounds.json"}) {
        const std::filesystem::path file = _setup.Assets / "settings" / "sounds" / name;
        auto set = Sound::SoundSettingsAssets::Load(_setup.Assets, file);
        if (!set) {
            Report("Initialization", Platform::ExceptionReason::no_file, name,
                   "cannot read " + file.string() + ": " + set.Error().message);
            continue;
        }
        Sound::PlaybackController::AddSettings(*set);
        s.SoundSettings.push_back(std::move(set).Value());
    }
    if (!s.UserProfileManager->IsSound()) {
        s.Sounds->AddSoundMuteReason(Data::UserProfileManager::SoundMuteReason);
        s.Sounds->AddMusicMuteReason(Data::UserProfileManager::SoundMuteReason);
    }
    StandIns::Done("sound settings");
}

// The saved theme choice over the shipped themes. Damaged themes are
// reported and leave every themed element at its built-in look; a damaged
// saved choice is reported by the text provider and reads as the default.
void TallyrunProjectContext::CreateTheme() {
    const std::filesystem::path file = _setup.Assets / "settings" / "themes" / "catalog.json";
    Localization::ThemeAssets::SettingMakers makers = UiElements::ThemeSettingsUiElements::Makers();
    makers.merge(Corvane::Avatars::ThemeSettingsAvatars::Makers());
    auto catalog = Localization::ThemeAssets::LoadCatalog(_setup.Assets, file, makers);
    if (!catalog) {
        Report("Initialization", Platform::ExceptionReason::no_file, file.filename().string(),
               "cannot read the themes " + file.string() + ": " + catalog.Error().message);
        return;
    }
    _startup->ThemeManager = std::make_shared<Localization::ThemeManager>();
    _startup->ThemeManager->Init(_textProvider,
                                 std::make_shared<const Localization::ThemesCatalog>(std::move(catalog).Value()));
    StandIns::Done("themes");
}

void TallyrunProjectContext::RegisterSeedSources() {
    auto& context = *InternalContext();
    Startup& s = *_startup;
    const auto resources = s.ResourceFacade;
    Generators::SeedSourcesServices services;
    services.ExtendedParams = s.ExtendedParams;
    services.SeedsParams = std::dynamic_pointer_cast<const Economy::ISeedsParamsProvider>(s.ExtendedParams);
    services.FirstSessionFlag = Generators::FirstSessionFlagOf(s.UserProfileManager);
    services.AppController = _vaneAppController;
    services.GameModeSeeds = FindService<Gameplay::GameStrategyManager>();
    services.StagesDbManager = s.StagesDbManager;
    services.ResourceProvider = resources;
    services.Config = s.ConfigController;
    services.DataProvider = _binaryProvider;
    services.GameProfileManager = s.GameProfileManager;
    services.GameModelManager = s.GameModelManager;
    services.GameEvents = s.GameEvents;
    services.StagesDataManager = FindService<Data::StagesDataManager>();
    services.Errors = FindService<Platform::IGameErrorsAndExceptionsAnalyticsSender>();
    const Generators::SeedSources sources = Generators::RegisterSeedSources(services);
    BindService<Generators::GeneratorWrapper>(context, sources.Wrapper);
    BindService<Generators::IGeneratorWrapper>(context, sources.Wrapper);
    BindService<Generators::FirstSessionProvider>(context, sources.FirstSession);
    BindService<Gameplay::SmartSeeds::SmartSeedsController>(context, sources.SmartSeeds);
    BindService<Gameplay::StartConditionsManager>(context, sources.StartConditions);
    s.StagesDbManager->UpdateStagesDb();
}

void TallyrunProjectContext::OnConfigUpdated() {
    _configUpdated = {};
    ValidateParams();
}

void TallyrunProjectContext::ValidateParams() {
    if (_startup && _startup->ParamsValidator) {
        _startup->ParamsValidator->Validate();
    }
}

void TallyrunProjectContext::OnRemoveUserData(const Platform::RemoveUserDataCallback& callback) {
    if (_startup && _startup->UserProfileManager) {
        // Clearing the folder's top level leaves "save/" alone: the profile
        // file and its backup go too, or the next start reads them again.
        _startup->UserProfileManager->DeleteData(true);
        _startup->UserProfileManager->ClearAllData();
    }
    if (callback) {
        callback();
    }
}

void TallyrunProjectContext::OnAppQuiting() {
    State().IsQuitting = true;
    ForceSave();
}

void TallyrunProjectContext::ForceSave() {
    // Records are saved as they change; what is still on its way to the disk
    // gets there before the process ends, and so do the writes a game step
    // holds back to save them as one (the player may quit while the step's
    // animations or the choose-bonus window run).
    if (_binaryProvider) {
        _binaryProvider->ForceSave();
    }
    if (_textProvider) {
        _textProvider->ForceSave();
    }
    if (_saveQueue) {
        _saveQueue->WaitForAll();
    }
}

void TallyrunProjectContext::OnApplicationQuit() { OnAppQuiting(); }

void TallyrunProjectContext::OnDestroy() {
    // The bonus controller outlives the scenes and holds the last one's
    // parts; a scene ended by the process's end never let them go.
    if (auto bonus = FindService<Gameplay::ChooseBonus::ChooseBonusController>()) {
        bonus->ReleaseSceneParts();
    }
    _sessionState = {};
    _languageChanged = {};
    // The static instances go with the context that made them.
    if (_startup && _startup->Localization.Controller) {
        if (Localization::ILocalizationController::Instance() == _startup->Localization.Controller) {
            Localization::ILocalizationController::SetInstance(nullptr);
        }
        Localization::TextFontsControllerBase::Uninstall(_startup->Localization.Fonts.get());
    }
    _activeSceneChanged = {};
    if (_highScoresFacade) {
        _highScoresFacade.reset();
        State().Disposed.emplace_back("high scores facade");
    }
    if (_analyticsScoreSender) {
        _analyticsScoreSender->Dispose();
        State().Disposed.emplace_back("analytics score sender");
    }
    if (_queueManager) {
        _queueManager->Dispose();
        State().Disposed.emplace_back("queue manager");
    }
    if (_adsStatusBar) {
        _adsStatusBar->Dispose();
        State().Disposed.emplace_back("ads status bar");
    }
    ForceSave();
    ProjectContextComponent::OnDestroy();
}

} // namespace Corvane::Tallyrun
