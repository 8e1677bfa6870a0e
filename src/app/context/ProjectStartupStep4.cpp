/*
 * Defines how the start-up state is built and destroyed, and the lines of step 4 that install the
 * banner, themes, rewarded adverts, awards, avatars and the setup's optional hooks. Each line is a
 * free function over the same ProjectStartup: it reads handles stored by other lines and stores
 * its own result there when something has to keep or reuse it. Hooks that the setup leaves out are
 * reported as skipped, and start-up goes on without them.
 */
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/standins/SkippedStep.h"
#include "avatars/ui/ThemeSettingsAvatars.h"
#include "avatars/ui/install/AvatarsInstall.h"
#include "awards/images/IAwardsContentProvider.h"
#include "core/log/CLog.h"
#include "core/tasks/DetachedTasks.h"
#include "core/utils/ApplicationUtils.h"
#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/install/ThemesInstall.h"
#include "net/content/WebResourceProvider.h"
#include "platform/api/StartupReport.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/game_ads/AdsStatusBarVisibilityController.h"
#include "platform/ui/game_ads/install/AdvertsInstall.h"
#include "platform/ui/rewarded/install/RewardedInstall.h"
#include "platform/utils/VaneUtils.h"
#include "records/save/BackupDataProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/JsonProviderTallyrun.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/user/UserProfileManager.h"
#include "session/api/l10n/IPlaybackController.h"
#include "tournaments/ui/ThemeSettingTournaments.h"
#include "ui/elements/ThemeSettingsUiElements.h"
#include "ui/windows/widgets/ThemeSettingsWidgets.h"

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
    // The completion mark is a callback given to the update, so it appears when the update calls
    // it and not when this line returns.
    const Data::BalanceUpdateDeps deps{s.Content.Web,
                                       AppUtils::GameResources(),
                                       s.Setup.Assets,
                                       AppUtils::PersistentDirectory(),
                                       s.Data.Text,
                                       s.ConfigController,
                                       s.Params.Provider,
                                       s.Records.GameProfile,
                                       [] { StandIns::Done("balance update"); },
                                       Errors()};
    // The state keeps the handle, and Forget takes the place of an await, so the following lines
    // do not wait for the content to arrive.
    s.Balance = Data::UpdateBalance(deps);
    Core::Tasks::Forget(s.Balance);
}

// The binary provider goes in as a bare pointer, and s.Data remains its owner. It therefore has to
// stay alive for as long as the installed banner parts use it. The adverts, utilities and app
// handles must be filled before this line.
void Banner(ProjectStartup& s) {
    s.AdsStatusBar = Platform::Install(
        s.Context, Platform::BannerInstallDeps{s.Ads, s.VaneUtils, s.App, s.Data.Binary.get()});
}

// The callback comes last, once both profile calls have returned, so whoever asked for the removal
// hears back only after the profile has been dealt with. Without a profile the callback still
// runs, and an empty callback is allowed.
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

// The handler captures the state by reference and the state holds the subscription, which ties the
// two lifetimes together. The profile is read when the request arrives, so one created after this
// line is still found.
void UserDataRemoval(ProjectStartup& s) {
    s.RemoveUserData = s.App->RemoveUserData().Subscribe(
        [&s](const Platform::RemoveUserDataCallback& callback) { OnRemoveUserData(s, callback); });
}

// The state is not used; the parameter is there so that this line has the same signature as the
// others.
void GameLog(ProjectStartup&) {
    Log::CLog::SetLog("[Game]", true);
}

void SignalsToView(ProjectStartup& s) {
    Gameplay::InstallSignalsToView(s.Context);
}

// Has to run before ChooseBonus, which looks up the board digit counter that these parts bind.
void EmojiPopups(ProjectStartup& s) {
    if (s.Setup.BindEmojiPopups) {
        s.Setup.BindEmojiPopups(s.Context);
    } else {
        StandIns::Skipped("emoji popup events");
    }
}

void Themes(ProjectStartup& s) {
    // As with the standard maps, merge keeps the entry that is already there when a key occurs
    // twice. The order is therefore a priority: if the UI elements and the avatars both had a
    // maker for one key, the one from the UI elements would stay.
    Localization::ThemeAssets::SettingMakers makers = UiElements::ThemeSettingsUiElements::Makers();
    makers.merge(Corvane::Avatars::ThemeSettingsAvatars::Makers());
    makers.merge(Tournaments::ThemeSettingTournaments::Makers());
    makers.merge(VaneUI::Widgets::ThemeSettingsWidgets::Makers());
    s.ThemeManager = Localization::Install({s.Setup.Assets, s.Data.Text, std::move(makers), Errors()});
    // Without a manager the themes are not marked as done. With one, each message about missing
    // colours is reported as a start-up failure, yet the line still counts as done, because such a
    // theme does not stop the others from being used.
    if (s.ThemeManager) {
        for (const std::string& message :
             VaneUI::Widgets::ThemeSettingsWidgets::ThemesLackingColors(s.ThemeManager->Catalog())) {
            Platform::ReportStartupFailure(Errors().get(), Platform::ExceptionReason::no_data, "themes",
                                           message);
        }
        StandIns::Done("themes");
    }
}

// Three of the dependencies are looked up by interface at this moment, so they have to be bound
// already; a service bound later is not the one passed in.
void Rewarded(ProjectStartup& s) {
    Platform::Install(s.Context, Platform::RewardedInstallDeps{
                                     s.Setup.Assets, FindService<Platform::IAdsManager>(), s.ConfigController,
                                     FindService<Platform::IVaneUtils>(),
                                     FindService<Sound::IPlaybackController>(), s.Localization.Controller});
    StandIns::Done("rewarded");
}

// The returned manager is what the events framework receives as its awards, so this line goes
// before Events.
void Awards(ProjectStartup& s) {
    s.Awards = Awards::Install(
        s.Context, {s.Setup.Assets, s.Data.Text, FindService<DataSave::JsonProviderTallyrun>(), s.App,
                    s.Network.Requests, s.Localization.Controller, s.AbController, Routines()});
}

// The disk service is looked up by its exact type, operations on a vector of bytes, so one bound
// for another element type would not match. The other services are handles already kept in the
// state.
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
