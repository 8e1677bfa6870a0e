#include "app/context/ProjectStartup.h"

#include "app/api/IGlobalParametersController.h"
#include "app/context/ChooseBonusComposition.h"
#include "app/context/EventModuleInstallers.h"
#include "app/context/EventsPublicUi.h"
#include "app/context/EventsScreens.h"
#include "app/context/ProjectServices.h"
#include "app/context/standins/SkippedStep.h"
#include "avatars/install/AvatarsInstall.h"
#include "avatars/ui/ThemeSettingsAvatars.h"
#include "awards/images/IAwardsContentProvider.h"
#include "base/Random.h"
#include "board/generators/ThreadRandom.h"
#include "core/log/CLog.h"
#include "core/runtime/CTime.h"
#include "core/tasks/DetachedTasks.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/extra_challenge/install/CoinBetInstall.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "economy/store/install/StoreInstall.h"
#include "engine/Gamehost.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/controller/EventsController.h"
#include "l10n/api/IPlaybackController.h"
#include "l10n/themes/install/ThemesInstall.h"
#include "net/content/WebResourceProvider.h"
#include "platform/game_ads/AdsManagerTallyrun.h"
#include "platform/game_ads/AdsStatusBarVisibilityController.h"
#include "platform/game_ads/install/AdvertsInstall.h"
#include "platform/rewarded/install/RewardedInstall.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameModeServices.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/GameManager.h"
#include "session/preparation/RestartManager.h"
#include "session/seeds/install/SeedsInstall.h"
#include "ui/elements/ThemeSettingsUiElements.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"
#include "ui/runtime/SceneHelper.h"

// Step 4 of start-up: the rest of the services, in one frame.
namespace Corvane::Tallyrun {

// Here, where the types its unique members own are complete.
ProjectStartup::ProjectStartup(Core::ContextBase& context, const TallyrunProjectContext::Setup& setup)
    : Context(context), Setup(setup) {}

ProjectStartup::~ProjectStartup() = default;

namespace {

namespace AppUtils = Corvane::Utils::ApplicationUtils;
using StartupSteps::Errors;
using StartupSteps::IsMainMenuOnTop;

// Where the coins are in the events' binding: the bound facade, or none.
std::shared_ptr<Coins::ICoinsFacade> CoinsOrDummy() {
    auto coins = FindService<Coins::ICoinsFacade>();
    return coins ? coins : std::make_shared<Coins::CoinsFacadeDummy>();
}

// The ways to start a game that the shell knows, for the events' binding.
// Weak: the game manager's modes hold the wrapper that holds these.
Events::Binding::EventsLevelStart EventsLevelStart(const ProjectStartup& s) {
    Events::Binding::EventsLevelStart start;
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
    start.SendRestartAnalytics = [analytics = s.Analytics.Sender, models = s.Records.GameModel](Gameplay::GameType type) {
        const auto board = models->Model();
        analytics->SendStageFinish(static_cast<std::int32_t>(type), false, board ? board->OpenCellsCount() : 0);
        analytics->SendGameFinish(Platform::GameFinishStatus::level_restarted, static_cast<std::int32_t>(type), false);
    };
    start.PlayTimesInCurrentSession = [profile = s.Records.GameProfile] { return profile->PlayTimesInCurrentSession; };
    return start;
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
    services.MainMenuMayShowPopup = IsMainMenuOnTop;
    AddEventsScreens(services, s.Ads);
    services.LevelStart = EventsLevelStart(s);
    return services;
}

} // namespace

namespace StartupSteps {

void SupportDeskParameters(ProjectStartup& s) {
    if (s.Setup.SetSupportDeskParameters) {
        s.Setup.SetSupportDeskParameters();
    } else {
        StandIns::Skipped("support desk parameters");
    }
}

// Not awaited: games use the default balance until it has run.
void BalanceUpdate(ProjectStartup& s) {
    s.Balance = [](Core::Tasks::Task<> update) -> Core::Tasks::Task<> {
        co_await update;
        StandIns::Done("balance update");
    }(Data::UpdateBalance({s.Content.Web, AppUtils::GameResources(), s.Setup.Assets, AppUtils::PersistentDirectory(),
                           s.Data.Text, s.ConfigController, s.Params.Provider, s.Records.GameProfile}));
    Core::Tasks::Forget(s.Balance);
}

void Banner(ProjectStartup& s) {
    s.AdsStatusBar = Platform::Install(s.Context, Platform::BannerInstallDeps{s.Ads, s.VaneUtils, s.App, s.Data.Binary.get()});
}

void OnRemoveUserData(ProjectStartup& s, const Platform::RemoveUserDataCallback& callback) {
    if (s.UserProfile) {
        // Clearing the folder's top level leaves "save/" alone: the profile
        // file and its backup go too, or the next start reads them again.
        s.UserProfile->DeleteData(true);
        s.UserProfile->ClearAllData();
    }
    if (callback) {
        callback();
    }
}

void UserDataRemoval(ProjectStartup& s) {
    s.RemoveUserData = s.App->RemoveUserData().Subscribe(
        [&s](const Platform::RemoveUserDataCallback& callback) { OnRemoveUserData(s, callback); });
}

void GameLog(ProjectStartup&) { Log::CLog::SetLog("[Game]", true); }

void SignalsToView(ProjectStartup& s) { Gameplay::InstallSignalsToView(s.Context); }

void EmojiPopups(ProjectStartup& s) {
    if (s.Setup.BindEmojiPopups) {
        s.Setup.BindEmojiPopups(s.Context);
    } else {
        StandIns::Skipped("emoji popup events");
    }
}

void Themes(ProjectStartup& s) {
    Localization::ThemeAssets::SettingMakers makers = UiElements::ThemeSettingsUiElements::Makers();
    makers.merge(Corvane::Avatars::ThemeSettingsAvatars::Makers());
    s.ThemeManager = Localization::Install({s.Setup.Assets, s.Data.Text, std::move(makers), Errors()});
    if (s.ThemeManager) {
        StandIns::Done("themes");
    }
}

void Rewarded(ProjectStartup& s) {
    Platform::Install(s.Context, Platform::RewardedInstallDeps{s.Setup.Assets, FindService<Platform::IAdsManager>(),
                                                               s.ConfigController, FindService<Platform::IVaneUtils>(),
                                                               FindService<Sound::IPlaybackController>()});
    StandIns::Done("rewarded");
}

void Awards(ProjectStartup& s) {
    s.Awards = Awards::Install(s.Context, {s.Setup.Assets, s.Data.Text, FindService<DataSave::JsonProviderTallyrun>(),
                                           s.App, s.Network.Requests, s.Localization.Controller, s.AbController});
}

void Store(ProjectStartup& s) {
    s.Coins = Economy::Install(s.Context, {s.CoinsParams, s.Params.Provider, s.ConfigController, s.UserProfile,
                                           s.Records.GameModel, s.Analytics.Coins, s.Data.BackupBinary,
                                           s.Content.Facade, s.Localization.Controller});
}

void CoinBet(ProjectStartup& s) {
    ExtraChallenge::CoinBetInstallDeps bet;
    bet.Data = s.ExtraChallengeData;
    bet.Params = s.Params.Provider;
    bet.Enabled = s.Setup.ExtraChallengeEnabled;
    bet.Coins = FindService<Coins::ICoinsFacade>();
    bet.Analytics = s.Analytics.Sender;
    bet.GameModel = s.Records.GameModel;
    bet.GameProfile = s.Records.GameProfile;
    bet.FinishedDefaultGames = [profile = s.UserProfile] { return profile->Profile().TotalFinishedLevelsDefault; };
    bet.DaysSinceInstall = [app = s.App] {
        return (Core::CTime::Now().Date() - app->InstallDate().ToLocalTime().Date()).Days();
    };
    bet.EmojiMessage = [texts = s.Localization.Controller] {
        return texts ? UI::StringExtensions::FixArabic(texts->GetValueByKey("extra_challenge_complete_popup_title"), false)
                     : std::string();
    };
    ExtraChallenge::Install(s.Context, bet);
}

void Scores(ProjectStartup& s) {
    Data::ScoresInstallDeps deps;
    deps.BackupBinary = s.Data.BackupBinary;
    deps.Text = s.Data.Text;
    deps.GameProfile = s.Records.GameProfile;
    deps.GameModel = s.Records.GameModel;
    deps.Localization = s.Localization.Controller;
    deps.FormatScore = [](std::int32_t score) { return SeedsUtils::ScoreFormat(score); };
    deps.SendScore = [analytics = s.Analytics.Sender](std::int32_t score) { analytics->SendScore(score); };
    s.Scores = Data::Install(s.Context, deps);
    s.Analytics.Sender->SetHighScores(s.Scores.HighScores);
    if (auto* host = Engine::Gamehost::CurrentOrNull()) {
        // The daily, weekly and monthly bests roll over at a scene change.
        s.ActiveSceneChanged = host->sceneLoaded().Subscribe(
            [facade = std::weak_ptr(s.Scores.HighScores)](Engine::Scene, Engine::LoadSceneMode) {
                if (const auto highScores = facade.lock()) {
                    highScores->OnActiveSceneChanged();
                }
            });
    }
}

void LevelStats(ProjectStartup& s) {
    s.LevelStats = Data::Install(s.Context, Data::LevelStatsInstallDeps{s.Data.Text, s.GameEvents, s.Records.GameModel});
    s.SessionState = s.App->SessionStateChanged().Subscribe([stats = s.LevelStats](Platform::VaneSessionState state) {
        if (state == Platform::VaneSessionState::started) {
            stats->TrackLaunch();
        }
    });
}

void Seeds(ProjectStartup& s) {
    Generators::SeedSourcesServices services;
    services.ExtendedParams = s.Params.Provider;
    services.SeedsParams = s.Params.Provider;
    services.FirstSessionFlag = Generators::FirstSessionFlagOf(s.UserProfile);
    services.AppController = s.App;
    services.GameModeSeeds = FindService<Gameplay::GameStrategyManager>();
    services.StagesDbManager = s.StagesDb;
    services.ResourceProvider = s.Content.Facade;
    services.Config = s.ConfigController;
    services.DataProvider = s.Data.Binary;
    services.GameProfileManager = s.Records.GameProfile;
    services.GameModelManager = s.Records.GameModel;
    services.GameEvents = s.GameEvents;
    services.StagesDataManager = FindService<Data::StagesDataManager>();
    Generators::Install(s.Context, services);
}

void ChooseBonus(ProjectStartup& s) {
    Gameplay::ChooseBonus::ChooseBonusController::Services bonus;
    bonus.GameProfileManager = s.Records.GameProfile;
    bonus.UserProfileManager = s.UserProfile;
    bonus.SignalsToViewSender = FindService<Gameplay::ISignalsToViewSender>();
    bonus.CoinsFacade = FindService<Coins::ICoinsFacade>();
    bonus.ExtendedParamsProvider = s.Params.Provider;
    bonus.VaneAppController = s.App;
    bonus.GameModelManager = s.Records.GameModel;
    bonus.GameEventsInvoker = FindService<Gameplay::IGameEventsInvoker>();
    // The main thread's source: the cards' wheels draw from it too, and a
    // --seed run fixes it.
    if (s.Setup.Seed) {
        Generators::ThreadRandom() = Base::Random(*s.Setup.Seed);
    }
    std::shared_ptr<Base::Random> random(std::shared_ptr<void>(), &Generators::ThreadRandom());
    BindChooseBonus(s.Context, s.Setup.Assets, s.Data.BackupBinary, FindService<Net::IResourceProviderFacade>(),
                    std::move(random), std::move(bonus));
}

void RestartManager(ProjectStartup& s) {
    BindService<Gameplay::RestartManager>(s.Context, std::make_shared<Gameplay::RestartManager>(s.Params.Provider));
}

void Avatars(ProjectStartup& s) {
    ModulesImplementation::Avatars::AvatarsInstallDeps deps;
    deps.Assets = s.Setup.Assets;
    deps.Services.Disk = FindService<DataSave::IDiskOperations<std::vector<std::uint8_t>>>();
    deps.Services.Config = s.ConfigController;
    deps.Services.Network = s.Network.Requests;
    deps.Services.App = s.App;
    deps.Services.Ab = s.AbController;
    deps.Services.Localization = s.Localization.Controller;
    deps.Services.Utils = s.VaneUtils;
    ModulesImplementation::Avatars::Install(s.Context, deps);
    StandIns::Done("avatars");
}

// The events framework through the game's binding, with the event modules
// of EventModuleInstallers.h; its public objects answer the deep links, the
// notifications, the menu's popup chance and the win screen.
void Events(ProjectStartup& s) {
    Events::EventsFrameworkInstallDeps deps;
    deps.Assets = s.Setup.Assets;
    deps.Types = InstallEventModules(s.Context, {s.Setup.Assets, s.Data.Text, s.Data.Binary});
    deps.Types.insert(deps.Types.end(), s.Setup.EventTypes.begin(), s.Setup.EventTypes.end());
    if (deps.Types.empty()) {
        StandIns::Skipped("event modules");
    }
    deps.Binding = EventsBinding(s);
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
    deps.Ads = s.Ads;
    s.Events = Events::Install(s.Context, std::move(deps));
    s.EventsStatusBar = WatchEventsStatusBar(s.Events.Wrapper);
    BindService<Events::IEventsPublicApiUi>(
        s.Context, std::make_shared<EventsPublicUi>(s.Events.Wrapper->Controller().PublicApi().Ui()));
    s.Records.Modes->EventsCoreWrapper = s.Events.Wrapper;
    StandIns::Done("events framework");
}

void MeScreen(ProjectStartup& s) {
    if (s.Setup.BindMeScreen) {
        s.Setup.BindMeScreen(s.Context);
    } else {
        StandIns::Skipped("Me");
    }
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
