#include "app/context/ProjectStartup.h"

#include "app/context/ProjectServices.h"
#include "app/context/standins/SkippedStep.h"
#include "avatars/install/AvatarsInstall.h"
#include "avatars/ui/ThemeSettingsAvatars.h"
#include "l10n/ArabicSupport.h"
#include "l10n/themes/ThemeManager.h"
#include "platform/api/StartupReport.h"
#include "platform/utils/VaneUtils.h"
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
#include "l10n/api/IPlaybackController.h"
#include "l10n/themes/install/ThemesInstall.h"
#include "net/content/WebResourceProvider.h"
#include "platform/game_ads/AdsManagerTallyrun.h"
#include "platform/game_ads/AdsStatusBarVisibilityController.h"
#include "platform/game_ads/install/AdvertsInstall.h"
#include "platform/rewarded/install/RewardedInstall.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/events/GameEvents.h"
#include "session/modes/GameStrategyManager.h"
#include "session/preparation/RestartManager.h"
#include "session/api/IBoardDigitCounter.h"
#include "session/bonus/install/ChooseBonusInstall.h"
#include "session/seeds/install/SeedsInstall.h"
#include "tournaments/ui/ThemeSettingTournaments.h"
#include "ui/elements/ThemeSettingsUiElements.h"
#include "ui/windows/widgets/ThemeSettingsWidgets.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/helpers/StringExtensions.h"

// Step 4 of start-up: the rest of the services, in one frame.
namespace Corvane::Tallyrun {

// Here, where the types its unique members own are complete.
ProjectStartup::ProjectStartup(Core::ContextBase& context, const TallyrunProjectContext::Setup& setup)
    : Context(context), Setup(setup) {}

ProjectStartup::~ProjectStartup() = default;

namespace {

namespace AppUtils = Corvane::Utils::ApplicationUtils;
using StartupSteps::Errors;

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
    const Data::BalanceUpdateDeps deps{s.Content.Web,      AppUtils::GameResources(), s.Setup.Assets,
                                       AppUtils::PersistentDirectory(), s.Data.Text, s.ConfigController,
                                       s.Params.Provider, s.Records.GameProfile,
                                       [] { StandIns::Done("balance update"); }, Errors()};
    s.Balance = Data::UpdateBalance(deps);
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
    makers.merge(Tournaments::ThemeSettingTournaments::Makers());
    makers.merge(VaneUI::Widgets::ThemeSettingsWidgets::Makers());
    s.ThemeManager = Localization::Install({s.Setup.Assets, s.Data.Text, std::move(makers), Errors()});
    if (s.ThemeManager) {
        for (const std::string& message :
             VaneUI::Widgets::ThemeSettingsWidgets::ThemesLackingColors(s.ThemeManager->Catalog())) {
            Platform::ReportStartupFailure(Errors().get(), Platform::ExceptionReason::no_data, "themes", message);
        }
        StandIns::Done("themes");
    }
}

void Rewarded(ProjectStartup& s) {
    Platform::Install(s.Context, Platform::RewardedInstallDeps{s.Setup.Assets, FindService<Platform::IAdsManager>(),
                                                               s.ConfigController, FindService<Platform::IVaneUtils>(),
                                                               FindService<Sound::IPlaybackController>(),
                                                               s.Localization.Controller});
    StandIns::Done("rewarded");
}

void Awards(ProjectStartup& s) {
    s.Awards = Awards::Install(s.Context, {s.Setup.Assets, s.Data.Text, FindService<DataSave::JsonProviderTallyrun>(),
                                           s.App, s.Network.Requests, s.Localization.Controller, s.AbController,
                                           Routines()});
}

void Store(ProjectStartup& s) {
    s.Coins = Economy::Install(s.Context, {s.CoinsParams, s.Params.Provider, s.ConfigController, s.UserProfile,
                                           s.Records.GameModel, s.Analytics.Coins, s.Data.BackupBinary,
                                           s.Content.Facade, s.Localization.Controller, Errors()});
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
    bet.Errors = Errors();
    bet.FinishedDefaultGames = [profile = s.UserProfile] { return profile->Profile().TotalFinishedLevelsDefault; };
    bet.DaysSinceInstall = [app = s.App] {
        return (Core::CTime::Now().Date() - app->InstallDate().ToLocalTime().Date()).Days();
    };
    bet.EmojiMessage = [texts = s.Localization.Controller] {
        return texts ? UI::StringExtensions::FixArabic(*texts, texts->GetValueByKey("extra_challenge_complete_popup_title"), false)
                     : std::string();
    };
    ExtraChallenge::Install(s.Context, bet);
}

void Scores(ProjectStartup& s) {
    // The best-score titles are localisation keys: the facade's view data
    // show them through the program's one localisation controller.
    s.Scores.HighScores = Data::Install(s.Context, Data::HighScoresInstallDeps{
                                                       s.Data.BackupBinary, s.Records.GameProfile, s.Records.GameModel,
                                                       s.Localization.Controller,
                                                       [](std::int32_t score) { return SeedsUtils::ScoreFormat(score); },
                                                       [](std::string_view text, bool useHindu) {
                                                           return Localization::ArabicSupport::Fix(text, false, useHindu);
                                                       }});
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
    s.Scores.ScoreSender = Data::MakeScoreSender(
        {s.Data.Text, s.Records.GameProfile, s.Scores.HighScores,
         [analytics = s.Analytics.Sender](std::int32_t score) { analytics->SendScore(score); }});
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
    services.Errors = Errors();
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
    // The emoji popups' parts are bound before this line.
    bonus.BoardDigitCounter = FindService<Gameplay::CountingDigits::IBoardDigitCounter>();
    const bool installed = Gameplay::ChooseBonus::Install(
        s.Context, {s.Setup.Assets, s.Data.BackupBinary, FindService<Net::IResourceProviderFacade>(), std::move(random),
                    std::move(bonus), Errors()});
    if (installed) {
        StandIns::Done("choose-bonus controller");
    } else {
        StandIns::Skipped("choose-bonus controller");
    }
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

void MeScreen(ProjectStartup& s) {
    if (s.Setup.BindMeScreen) {
        s.Setup.BindMeScreen(s.Context);
    } else {
        StandIns::Skipped("Me");
    }
}

// Bound last, so the launch link it reads at binding is the one the
// finished start-up routes.
void DeeplinkProvider(ProjectStartup& s) {
    s.Context.Bind<Platform::IVaneDeeplinkProvider>(std::make_shared<Platform::VaneDeeplinkProvider>(s.App));
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
