#pragma once

#include "app/context/TallyrunProjectContext.h"
#include "awards/install/AwardsInstall.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/tasks/Task.h"
#include "economy/install/EconomyParamsInstall.h"
#include "events/framework/ui/install/EventsFrameworkInstall.h"
#include "l10n/install/LocalizationInstall.h"
#include "net/install/NetInstall.h"
#include "platform/ui/game_analytics/install/GameAnalyticsInstall.h"
#include "records/install/DataProvidersInstall.h"
#include "records/install/RecordsInstall.h"
#include "session/install/GameRecordsInstall.h"

#include <memory>
#include <vector>

namespace Corvane::LocalDataStorage {
class LocalStorage;
}
namespace Corvane::Localization {
class ThemeManager;
}
namespace Corvane::Platform {
class AdsManagerTallyrun;
class AdsStatusBarVisibilityController;
class IGameErrorsAndExceptionsAnalyticsSender;
class IVaneAbController;
class IVaneUtils;
class IVaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsFacade;
}
namespace Corvane::Tallyrun::DailyChallenge {
class DailyChallengeWrapper;
}
namespace Corvane::Tallyrun::ExtraChallenge {
class ExtraChallengeDataManager;
}
namespace Corvane::Tallyrun::Queue {
class VaneQueueManager;
}
namespace Corvane::Tallyrun::Sound {
class PlaybackControllerService;
class SoundEngineSettingsScriptable;
} // namespace Corvane::Tallyrun::Sound

namespace Corvane::Tallyrun {

// What the start-up steps make and share, kept by the project context for
// the run. Each installer call of a step (ProjectStartupSteps.cpp) fills its
// module's deps from here and keeps here what the later steps need.
struct ProjectStartup {
    ProjectStartup(Core::ContextBase& context, const TallyrunProjectContext::Setup& setup);
    ~ProjectStartup();
    ProjectStartup(const ProjectStartup&) = delete;
    ProjectStartup& operator=(const ProjectStartup&) = delete;

    Core::ContextBase& Context;
    const TallyrunProjectContext::Setup& Setup;

    // Before consent.
    std::shared_ptr<Net::ServerSettingsScrObj> ServerSettings;
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Platform::IVaneUtils> VaneUtils;
    DataSave::DataProviders Data;
    std::shared_ptr<Platform::AdsManagerTallyrun> Ads;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    // Steps 0 to 2.
    std::shared_ptr<Queue::VaneQueueManager> QueueManager;
    std::shared_ptr<LocalDataStorage::LocalStorage> LocalStorage;
    std::shared_ptr<Platform::IVaneAbController> AbController;
    Net::Network Network;
    Net::ContentChain Content;
    std::shared_ptr<Platform::IConfigController> ConfigController;
    // Step 3.
    Economy::Params Params;
    Gameplay::GameRecords Records;
    std::shared_ptr<Sound::PlaybackControllerService> Sounds;
    std::shared_ptr<Data::UserProfileManager> UserProfile;
    std::vector<std::shared_ptr<Sound::SoundEngineSettingsScriptable>> SoundSettings;
    std::shared_ptr<ExtraChallenge::ExtraChallengeDataManager> ExtraChallengeData;
    std::shared_ptr<Coins::CoinsParamsWrapper> CoinsParams;
    Platform::GameAnalytics Analytics;
    std::shared_ptr<Gameplay::GameEvents> GameEvents;
    std::shared_ptr<GameStagesDbManager> StagesDb;
    Localization::LocalizationAssets::Services Localization;
    // Step 4.
    Core::Tasks::Task<> Balance;
    std::unique_ptr<Platform::AdsStatusBarVisibilityController> AdsStatusBar;
    std::shared_ptr<Localization::ThemeManager> ThemeManager;
    Awards::AwardsModule Awards;
    std::shared_ptr<DailyChallenge::DailyChallengeWrapper> DailyChallenge;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    Data::Scores Scores;
    std::shared_ptr<Data::LevelStatsManager> LevelStats;
    Events::EventsFramework Events;

    // Gone first, so that nothing they call runs on a service being let go.
    Base::Subscription EventsStatusBar;
    Base::Subscription DailyChallengeDay;
    Base::Subscription RemoveUserData;
    Base::Subscription ConfigUpdated;
    Base::Subscription SessionState;
    Base::Subscription ActiveSceneChanged;
    Base::Subscription LanguageChanged;
    Base::Subscription ScreenOpened;
};

// The installer calls of the steps, in the order of the tables of
// TallyrunProjectContext.cpp; each fills its module's deps from `s`.
namespace StartupSteps {
// Before consent, in the context's InitContainer.
void ServerSettings(ProjectStartup& s);
void PlatformModules(ProjectStartup& s);
void DataProviders(ProjectStartup& s);
void TimeAndConfig(ProjectStartup& s);
void Adverts(ProjectStartup& s);
void SupportDesk(ProjectStartup& s);
// Step 0.
void QueueManager(ProjectStartup& s);
void FindVaneUtils(ProjectStartup& s);
// Step 1.
void LocalStorage(ProjectStartup& s);
void Metrics(ProjectStartup& s);
void FindAbController(ProjectStartup& s);
// Step 2.
void ErrorsSender(ProjectStartup& s);
void Network(ProjectStartup& s);
void MigrateFiles(ProjectStartup& s);
void Content(ProjectStartup& s);
void FindConfig(ProjectStartup& s);
// Step 3.
void Params(ProjectStartup& s);
void BannersHistory(ProjectStartup& s);
void GlobalParameters(ProjectStartup& s);
void TutorialManager(ProjectStartup& s);
void GameRecords(ProjectStartup& s);
void UserProfile(ProjectStartup& s);
void Sound(ProjectStartup& s);
void CoinBetData(ProjectStartup& s);
void GameManager(ProjectStartup& s);
void DeepLinks(ProjectStartup& s);
void CoinsParams(ProjectStartup& s);
void SleepTimeout(ProjectStartup& s);
void Haptics(ProjectStartup& s);
void Analytics(ProjectStartup& s);
void GameEvents(ProjectStartup& s);
void StagesDb(ProjectStartup& s);
void Localization(ProjectStartup& s);
void DeviceType(ProjectStartup& s);
void Notifications(ProjectStartup& s);
void CrossPromo(ProjectStartup& s);
void RateUs(ProjectStartup& s);
void ParamsCheck(ProjectStartup& s);
// Step 4.
void SupportDeskParameters(ProjectStartup& s);
void BalanceUpdate(ProjectStartup& s);
void Banner(ProjectStartup& s);
void UserDataRemoval(ProjectStartup& s);
void GameLog(ProjectStartup& s);
void SignalsToView(ProjectStartup& s);
void EmojiPopups(ProjectStartup& s);
void Themes(ProjectStartup& s);
void Rewarded(ProjectStartup& s);
void DailyChallengeBoards(ProjectStartup& s);
void DailyChallenge(ProjectStartup& s);
void Awards(ProjectStartup& s);
void Store(ProjectStartup& s);
void CoinBet(ProjectStartup& s);
void LiveOps(ProjectStartup& s);
void Scores(ProjectStartup& s);
void BoardViewProvider(ProjectStartup& s);
void LevelStats(ProjectStartup& s);
void Seeds(ProjectStartup& s);
void ChooseBonus(ProjectStartup& s);
void RestartManager(ProjectStartup& s);
void Avatars(ProjectStartup& s);
void Events(ProjectStartup& s);
void Tournaments(ProjectStartup& s);
void MeScreen(ProjectStartup& s);
void DeeplinkProvider(ProjectStartup& s);

// The handled-errors sender reports of start-up go to.
std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> Errors();
// The engine's routine host, kept across scenes.
::Corvane::Utils::RoutineManager* Routines();
// The menu scene is loaded and its main menu on top (or it has no windows,
// as for deep links).
bool IsMainMenuOnTop();
// The parameters' check, once the configuration is loaded.
void ValidateParams(ProjectStartup& s);
// Clears the player's data for the device's "remove user data".
void OnRemoveUserData(ProjectStartup& s, const Platform::RemoveUserDataCallback& callback);
} // namespace StartupSteps

} // namespace Corvane::Tallyrun
