/*
 * Gathers what the daily challenge needs from the start-up state: one function fills the root's
 * initialisation data, the other the services its sender works with. Plain values are read once,
 * here, while the callbacks look up their answer at each call. The callbacks capture the shared or
 * weak pointers they need and not the ProjectStartup reference, so they do not depend on how long
 * that object lives.
 */
#include "app/context/DailyChallengeShell.h"
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/StartGameHelper.h"
#include "awards/backend/AwardsBackendController.h"
#include "core/api/IGlobalParametersController.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/api/DailyChallengeNotificationAdapter.h"
#include "daily_challenge/content/cache/DailyChallengeLocalContentSettings.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/ui/ThemeSettingsDaily.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/Application.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/TextureLoader.h"
#include "l10n/TextFontsController.h"
#include "l10n/sound/SoundModels.h"
#include "l10n/sound/SoundSettingsAssets.h"
#include "net/ServerSettings.h"
#include "net/cgas/DefaultRequestsHeadersProvider.h"
#include "platform/api/StartupReport.h"
#include "session/install/GameRecordsInstall.h"
#include "session/modes/GameModeServices.h"
#include "session/preparation/GameManager.h"

#include <filesystem>

// What the daily challenge's root and sender are made with at start-up.
namespace Corvane::Tallyrun {

DailyChallenge::DailyChallengeInitializationData DailyChallengeInitialization(ProjectStartup& s) {
    namespace DC = DailyChallenge;
    namespace fs = std::filesystem;
    DC::DailyChallengeInitializationData data;
    // Read first, as the endpoint further down is looked up from the server link in these
    // settings.
    data.Settings = DC::DailyChallengeSettings::Read(s.Setup.Assets);
    const fs::path sounds = s.Setup.Assets / "settings" / "sounds" / "daily_challenge_sounds.json";
    // Both branches set the sound settings, so an unreadable file does not stop the start-up; the
    // result stays in scope in the else branch, where its error message goes into the report.
    if (auto set = Sound::SoundSettingsAssets::Load(s.Setup.Assets, sounds)) {
        data.SoundSettings = std::move(set).Value();
    } else {
        // Reported; the module then plays no sounds of its own.
        data.SoundSettings = std::make_shared<Sound::SoundEngineSettingsDynamic>(
            std::vector<Sound::SoundModel>{}, std::vector<Sound::MusicPlaylist>{}, 127);
        Platform::ReportStartupFailure(StartupSteps::Errors().get(), Platform::ExceptionReason::no_file,
                                       sounds.filename().string(),
                                       "cannot read " + sounds.string() + ": " + set.Error().message);
    }
    data.LocalizationController = s.Localization.Controller;
    data.FontsController = s.Localization.Fonts;
    data.JsonProvider = std::make_shared<Json::LibraryJsonProvider>();
    // Looked up once and kept: an adapter bound after this call would not reach the data.
    data.NotificationAdapter = FindService<DC::DailyChallengeNotificationAdapter>();
    data.VaneAppController = s.App;
    data.VaneAbController = s.AbController;
    data.AwardsManager = s.Awards.Manager;
    data.Network = s.Network.Requests;
    data.Device = std::make_shared<CGAS::DefaultRequestsHeadersProvider>(s.App, s.Localization.Listener);
    data.Endpoint = Net::ServerSettings::GetLink(data.Settings.ServerLink);
    data.AppVersion = Engine::Application::version();
    data.LocalContent = DC::DailyChallengeLocalContentSettings::Read(s.Setup.Assets);
    data.Assets = s.Setup.Assets;
    // Asked anew at each call, so the module sees the connection as it is then and not as it was
    // at start-up.
    data.HasInternet = [] { return Corvane::Utils::ApplicationUtils::IsInternetConnection(); };
    // Filled only when the awards have no server; otherwise the field keeps its default. The
    // relative name serves twice, as the path below the sprites folder and as the name given to
    // the placeholder call.
    if (!Awards::AwardsServiceLinks::HasServer()) {
        const std::string cup = "awards/cup_placeholder.png";
        data.CupWithoutServer = Engine::TextureLoader::SpriteOrPlaceholder(
            Engine::TextureLoader::FromPngFile((s.Setup.Assets / "sprites" / cup).string()), cup);
    }
    data.EnabledAutorotation = Corvane::Utils::ScreenUtils::IsTablet();
    data.DayColors = DC::ThemeSettingsDaily::DayColors();
    return data;
}

DailyChallenge::DailyChallengeAppStateSenderServices
DailyChallengeSenderServices(ProjectStartup& s, std::shared_ptr<StartGameHelper> start) {
    namespace DC = DailyChallenge;
    DC::DailyChallengeAppStateSenderServices services;
    services.GameManager = FindService<Gameplay::GameManager>();
    services.GameModelManager = s.Records.GameModel;
    services.GameProfileManager = s.Records.GameProfile;
    services.GlobalParametersController = FindService<IGlobalParametersController>();
    services.BoardDataProvider = FindService<DC::IBoardDataProvider<Core::DateTime>>();
    services.Errors = StartupSteps::Errors();
    // Holds the provider itself and not the present value, so a parameter that changes later is
    // seen at the next call.
    services.IsDcLoTypeNew = [params = s.Params.Provider] { return params->GetIsDcLoTypeNew(); };
    services.SessionNumber = [app = s.App] { return app->SessionNumber(); };
    // The callback shares ownership of the helper, which therefore lives at least as long as any
    // copy of these services.
    services.StartGameWithInterstitial = [start](Gameplay::GameType type, GameStartPlacement placement,
                                                 std::shared_ptr<Gameplay::IGameData> data, bool hasProgress,
                                                 bool restart) {
        start->StartGameWithInterstitial(type, placement, std::move(data), hasProgress, restart);
    };
    // Sets the two callbacks that open windows, the action sheet and the something-went-wrong
    // popup.
    AddDailyChallengeScreens(services, s.SupportDesk);
    // The events framework comes later in this step; by a start it is there.
    services.AnyLevelLose = [modes = std::weak_ptr(s.Records.Modes)](bool value) {
        // The weak pointer keeps the modes from being held alive by this callback. If they are
        // gone, or the wrapper is not set yet, the call does nothing and the value is not kept for
        // later.
        if (const auto bound = modes.lock(); bound && bound->EventsCoreWrapper) {
            bound->EventsCoreWrapper->AnyLevelLose(value);
        }
    };
    return services;
}

} // namespace Corvane::Tallyrun
