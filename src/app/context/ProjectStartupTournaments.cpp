/*
 * Wires the tournaments module into the app: one dependency struct is filled from the start-up
 * record and from bound services, handed to Install, and the window set is then completed with
 * what the installed wrapper provides. Control runs straight down; what remains afterwards are
 * callbacks and pointers that are used later. The window set is shared by the binding, the win
 * screen card and the banner sources. Level start and windows manager are taken from an events
 * binding, so both modules go through the same code there.
 */
#include "app/context/EventsScreens.h"
#include "app/context/ProjectServices.h"
#include "app/context/ProjectStartup.h"
#include "app/context/standins/SkippedStep.h"
#include "avatars/core/AvatarsController.h"
#include "core/api/IGlobalParametersController.h"
#include "core/di/ServiceBinding.h"
#include "engine/core/ScreenUtils.h"
#include "events/framework/ui/install/EventsLevelStartInstall.h"
#include "l10n/sound/PlaybackController.h"
#include "menus/banners/BannerSources.h"
#include "net/api/IResourcesProvider.h"
#include "platform/api/IBannerTypeProvider.h"
#include "platform/support/VaneZendesk.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "records/game/GameModelManager.h"
#include "records/save/DataProvider.h"
#include "records/user/UserProfileManager.h"
#include "session/preparation/GameManager.h"
#include "tournaments/binding/TournamentsWrapper.h"
#include "tournaments/install/TournamentsInstall.h"
#include "tournaments/ui/screens/TournamentsUiWindows.h"
#include "tournaments/ui/widget/TournamentsWinScreenCard.h"

// The tournaments' line of step 4: the module through its game binding.
namespace Corvane::Tallyrun {

namespace {

// A tournament game starts the way an event's default game does: the same
// preparation, interstitial and scene load.
Tournaments::TournamentsLevelStart LevelStart(const ProjectStartup& s) {
    // A local carrier: what the tournaments keep is copied out of it before it ends with this
    // function.
    Events::Binding::EventsBindingServices events;
    AddEventsScreens(events, s.Ads);
    Events::AddLevelStart(events.LevelStart,
                          {std::shared_ptr<Gameplay::IGamePreparation>(FindService<Gameplay::GameManager>()),
                           FindService<IGlobalParametersController>(), s.Analytics.Sender,
                           s.Records.GameModel, s.Records.GameProfile});
    Tournaments::TournamentsLevelStart start;
    // Narrows the events' two-argument call to the one argument used here, passing null as the
    // second. The callable is captured by value because `events` is gone when this runs; if it is
    // empty, preparing does nothing.
    start.PrepareGame = [prepare = events.LevelStart.PrepareGame](Gameplay::GameType type) {
        if (prepare) {
            prepare(type, nullptr);
        }
    };
    start.ShowGameStartInterstitial = events.LevelStart.ShowGameStartInterstitial;
    start.LoadGameScene = events.LevelStart.LoadGameScene;
    start.PlayTimesInCurrentSession = events.LevelStart.PlayTimesInCurrentSession;
    return start;
}

} // namespace

namespace StartupSteps {

void Tournaments(ProjectStartup& s) {
    Tournaments::TournamentsInstallDeps deps;
    deps.Assets = s.Setup.Assets;
    deps.ServerSettings = s.ServerSettings;
    auto& binding = deps.Binding;
    binding.UserProfile = s.UserProfile;
    binding.GameProfile = s.Records.GameProfile;
    binding.LevelStart = LevelStart(s);
    binding.MainMenuMayShowPopup = IsMainMenuOnTop;
    {
        // A second short-lived carrier, read just for its windows manager, which is why null
        // stands in for the adverts.
        Events::Binding::EventsBindingServices screens;
        AddEventsScreens(screens, nullptr);
        binding.WindowsManager = screens.WindowsManager;
    }
    // Held in a local of its own because it is needed again after `deps`, and the binding inside
    // it, has been moved away.
    auto windows = std::make_shared<Tournaments::TournamentsUiWindows>(binding.WindowsManager);
    binding.Windows = windows;
    // The desk pointer is taken now, not at the click; with no desk at this point the callback
    // does nothing.
    binding.ShowHelpCenter = [desk = s.SupportDesk.get()] {
        if (desk) {
            desk->ShowHelpCenter(0);
        }
    };
    binding.PlayClickSound = [] { Sound::PlaybackController::PlaySound("UIMainButtonsPressed"); };
    binding.TextStore = s.Data.Text;
    binding.LocalStorage = s.LocalStorage.get();
    binding.RoutineHost = Routines();
    binding.Ab = s.AbController.get();
    binding.Resources = FindService<Net::IResourcesProvider>().get();
    binding.Awards = s.Awards.Manager.get();
    binding.Localization = s.Localization.Controller;
    binding.App = s.App.get();
    binding.Config = s.ConfigController.get();
    // Null when there is no desk or when it is of another class, unlike the callback above, which
    // works with whichever desk is set.
    binding.SupportDesk = dynamic_cast<Platform::VaneZendesk*>(s.SupportDesk.get());
    deps.Avatars = FindService<Corvane::Avatars::AvatarsController>();
    binding.IsTablet = Corvane::Utils::ScreenUtils::IsTablet();
    const auto bannerType = FindService<Platform::IBannerTypeProvider>();
    // Without a bound provider this is false.
    binding.CustomBanners = bannerType && bannerType->UseCustomBanners();
    // `binding` refers into `deps`, so neither may be read after this move.
    const auto wrapper = Tournaments::Install(s.Context, std::move(deps));
    // The wrapper keeps the windows, and with them the banner, for the run.
    windows->Services() = {&wrapper->Root(), s.Localization.Controller, Routines(), s.Localization.Fonts};
    s.Context.Bind<Tournaments::TournamentsWinScreenCard>(
        std::make_shared<Tournaments::TournamentsWinScreenCard>(windows));
    // The sources are optional and receive plain pointers, so the wrapper and the windows have to
    // outlive their use there.
    if (const auto sources = FindService<UI::Banners::BannerSources>()) {
        sources->Tournaments = wrapper.get();
        sources->TournamentsBanner = &windows->Banner();
    }
    StandIns::Done("tournaments");
}

} // namespace StartupSteps

} // namespace Corvane::Tallyrun
