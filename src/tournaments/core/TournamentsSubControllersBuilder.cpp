/*
 * Returns the callback that fills the tournaments root with its sub-controllers and wires them to
 * each other and to the root's events. Two helpers gather what the event controller and the UI
 * controller need, partly as raw pointers to finished parts and partly as lambdas that ask the
 * root when called. The callback makes the parts first, then connects the listeners, then runs the
 * caller's hook, and starts the backend session last. With a loader factory it makes the full set,
 * and the event controller handles the tournament; without one, server replies go straight to the
 * statistics.
 */
#include "tournaments/core/TournamentsSubControllersBuilder.h"

#include "awards/images/AwardImages.h"
#include "awards/manager/AwardsManager.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "tournaments/backend/RequestReason.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsRequestManager.h"
#include "tournaments/content/ITournamentsResourceLoader.h"
#include "tournaments/deeplinks/TournamentsDeepLinkController.h"
#include "tournaments/event/TournamentsEventController.h"
#include "tournaments/migration/TournamentsLegacyProgressDataExtractor.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAwardsController.h"
#include "tournaments/screens/TournamentsUiController.h"
#include "tournaments/stats/TournamentsStatsEventsController.h"

#include <memory>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

namespace {
// Copies pointers to the backend, clock, statistics, awards and loader, so those parts must exist
// before the call. The avatar and UI controllers are made later, which is why the lambdas look
// them up through the root when they run.
Events::TournamentsEventController::Services
EventControllerServices(TournamentsController& root, ::Corvane::Utils::RoutineManager* host, bool withUi) {
    Events::TournamentsEventController::Services services;
    services.Backend = root.BackendController();
    services.Clock = root.Clock();
    services.AppState = &root.Data()->AppStateSender();
    services.Loader = root.Parts().Loader.get();
    services.RoutineHost = host;
    services.Event.Paths = root.Paths();
    services.Event.Clock = root.Clock();
    services.Event.Stats = root.StatsEventsController();
    // The getter is captured by value, so the closure holds its own copy. Without a getter Legacy
    // stays as default-constructed.
    if (const auto& getter = root.Data()->LegacyProgressGetter()) {
        services.Event.Legacy = [getter](const std::string& uuid) {
            return Migration::TournamentsLegacyProgressDataExtractor::Extract(getter, uuid);
        };
    }
    // Set with or without windows; does nothing while the root has no UI controller.
    services.Event.BannerShownFirst = [&root] {
        if (root.UiController()) {
            root.UiController()->OnBannerShown();
        }
    };
    // True when windows were given. Both callbacks use the UI controller without a null test, so
    // they must not run before parts.Ui is filled.
    if (withUi) {
        services.QueueCalibrationPassedPopUp = [&root] {
            root.UiController()->RequestShowPopUp(PopUpType::CalibrationPassed);
        };
        services.RunFinishFlow = [&root](bool force) { root.UiController()->ProceedEventFinish(force); };
    }
    // The parts own the awards controller; the two closures below hold a plain pointer and must
    // not be called after it is gone.
    TournamentsAwardsController* awards = root.Parts().Awards.get();
    services.PreloadTrophies = [awards, &root](const TournamentsResponseData& reply) {
        awards->TryLoadTrophyAssets(reply, root.CurrentTournamentEvent());
    };
    // Achievements are applied before avatars. The ids handed to the inner callback are claimed
    // through the avatar controller, which does not exist yet while this function runs.
    services.ApplyRewards = [awards, &root](const Events::TournamentEvent& tournament) {
        awards->ApplyAchievements(tournament);
        awards->ApplyAchievedAvatars(tournament,
                                     [&root](std::uint32_t id) { root.AvatarController()->ClaimAvatar(id); });
    };
    return services;
}

// Has to run after the event and avatar controllers are made: Finish and Avatars take their
// pointers at once and would otherwise stay null for the UI controller's whole life.
TournamentsUiServices UiServices(TournamentsController& root, const TournamentsUiHooks& hooks) {
    auto& parts = root.Parts();
    const auto& data = *root.Data();
    TournamentsUiServices ui;
    ui.Windows = hooks.Windows;
    ui.Adapter = &data.UiAdapter();
    ui.Sounds = &data.SoundsAdapter();
    ui.Finish = parts.EventController.get();
    ui.Avatars = parts.Avatars.get();
    ui.CurrentTournament = [&root] { return root.CurrentTournamentEvent(); };
    // The loader's pointer is fixed here, but the bundle is asked for on each call, so a bundle
    // that changes later is seen.
    ui.Bundle = [loader = parts.Loader.get()] { return loader->CurrentBundleData(); };
    ui.ServerNow = [clock = parts.Clock.get()] { return clock->ServerTimeStamp(); };
    // False means there was no request manager and nothing was tried. True means only that the
    // backend was asked to send; the outcome arrives through its events.
    ui.SendClickRequest = [backend = parts.Backend.get()] {
        if (!backend->RequestManager()) {
            return false;
        }
        backend->TrySendRequestToServer(RequestReason::click);
        return true;
    };
    // These are addresses of the backend's own events, not copies, so the backend must stay alive
    // while the UI controller uses them.
    ui.RequestFailed = &parts.Backend->OnTournamentSingleUpdatedFailed;
    ui.ResponseUpdated = &parts.Backend->OnResponseUpdated;
    ui.UiData = root.Paths()->Wrapper<TournamentsUiDataWrapper>();
    ui.PopUpSortingOrder = root.Settings()->PopUpSortingOrder;
    ui.PromotionCustomKey = root.Settings()->AvatarsPromotionPopupCustomKey;
    ui.EnabledAutorotation = data.EnabledAutorotation();
    // Pinning sets the orientation the screen reports at that moment. Unpinning goes to
    // auto-rotation whatever was set before, and does not consult EnabledAutorotation.
    ui.PinOrientation = [](bool pinned) {
        Engine::Screen::SetOrientation(pinned ? Engine::Screen::orientation()
                                              : Engine::ScreenOrientation::AutoRotation);
    };
    ui.HasServer = [backend = parts.Backend.get()] { return backend->HasServerLink(); };
    ui.IsInternetConnection = [] { return ::Corvane::Utils::ApplicationUtils::IsInternetConnection(); };
    ui.IsTablet = [] { return ::Corvane::Utils::ScreenUtils::IsTablet(); };
    ui.ShowHelpCenter = hooks.ShowHelpCenter;
    ui.BannerType = data.BannerType();
    ui.IsNeedRoundBanner = data.IsNeedRoundBanner();
    return ui;
}
} // namespace

// Only packs the arguments into a closure; nothing is made until that closure is called with a
// root. The lambda is not mutable, so its captures are const inside and a run leaves them
// unchanged.
TournamentsController::SubControllersBuilder
BuildTournamentsSubControllers(TournamentsBackendController::Services services,
                               AppInfoProvider::VersionSource version,
                               std::function<void(TournamentsController&)> beforeAuthenticate,
                               ResourceLoaderFactory makeLoader, TournamentsUiHooks ui) {
    return [services = std::move(services), version = std::move(version),
            beforeAuthenticate = std::move(beforeAuthenticate), makeLoader = std::move(makeLoader),
            ui = std::move(ui)](TournamentsController& root) {
        // Closures made below keep `root` by reference, so the root must outlive the parts and the
        // subscriptions stored in them.
        auto& parts = root.Parts();
        const auto& data = *root.Data();
        parts.AppInfo = std::make_unique<AppInfoProvider>(*root.Settings(), data, version);
        parts.Stats = std::make_unique<TournamentsStatsEventsController>();
        parts.Clock = std::make_unique<TimeStampController>();
        // The backend comes before the awards, event, avatar, UI and link
        // controllers: their services point at its events. No constructor
        // here has an effect the others would see in another order.
        parts.Backend =
            std::make_unique<TournamentsBackendController>(root, data, *root.PersistentData(), services);
        // The order inside follows the pointers: awards and loader go into the event controller's
        // services, the event and avatar controllers into the UI's, and the link controller takes
        // a reference to the UI controller.
        if (makeLoader) {
            Awards::AwardsManager* manager = &data.AwardsManager();
            parts.Awards =
                std::make_unique<TournamentsAwardsController>(TournamentsAwardsController::Services{
                    [manager](const Awards::ClaimAwardModel& claim) { manager->ClaimAward(claim); },
                    [manager](std::uint32_t id) {
                        // Caching here and providing below use the same id and Thumbnail type, so
                        // they name the same image; change both together.
                        manager->Images().CacheSprite(id, Awards::AwardResourceType::Thumbnail);
                    },
                    [manager](std::uint32_t id, TournamentsAwardsController::OnSprite onLoaded,
                              std::function<void()> onFailed) {
                        manager->Images().ProvideSprite(id, Awards::AwardResourceType::Thumbnail,
                                                        std::move(onLoaded), std::move(onFailed));
                    },
                    [manager](const std::shared_ptr<Engine::Sprite>& sprite) {
                        manager->Images().ReleaseSprite(sprite);
                    }});
            parts.Awards->Initialize(
                [&root](const Awards::DataModels::AwardEvent& award) { root.ApplyReward.Invoke(award); });
            // The factory gets a root that has a backend and awards but no event controller,
            // avatars or UI yet, so a loader that needs those must fetch them later.
            parts.Loader = makeLoader(root);
            parts.EventController = std::make_unique<Events::TournamentsEventController>(
                EventControllerServices(root, services.RoutineHost, ui.Windows != nullptr));
            parts.Avatars = std::make_unique<TournamentsAvatarController>(
                data.PlayerAvatarController(), [&root] { return root.CurrentTournamentEvent(); });
            parts.Ui = std::make_unique<TournamentsUiController>(UiServices(root, ui));
            parts.DeepLinks = std::make_unique<TournamentsDeepLinkController>(*parts.Ui, ui.Windows);
        }
        // Runs in both setups and before either feed is connected, so the first notice already has
        // the root's events to go to.
        parts.Stats->Initialize(
            [&root](const std::string& id) { root.OnBecameTournamentParticipant.Invoke(id); },
            [&root](const std::string& id, std::int32_t place) {
                root.OnTournamentFinished.Invoke(id, place);
            });
        // Before the session starts: it may hand the stored reply over at once.
        // With an event controller its tournament tells the statistics.
        if (parts.EventController) {
            parts.EventController->Initialize([&root] { root.TournamentUpdated.Invoke(); },
                                              [&root] { root.UserChanged.Invoke(); });
            // Subscribed before the backend starts, so an update caused by the session's start
            // already reaches the avatars.
            parts.AvatarsFeed =
                root.TournamentUpdated.Subscribe([&root] { root.AvatarController()->CacheSpecialAvatars(); });
        } else {
            parts.StatsFeed =
                parts.Backend->OnResponseUpdated.Subscribe([&root](const TournamentsResponseData& reply) {
                    // ProceedReply works directly on the wrapper's record, and the file is written
                    // only when it returns true.
                    const auto progress = root.Paths()->Wrapper<TournamentsEventProgressDataWrapper>();
                    if (root.StatsEventsController()->ProceedReply(reply, *progress->Data())) {
                        // A failed write is reported by the writer; the notices went once this run.
                        (void)progress->Write();
                    }
                });
        }
        // The hook's default is an empty function, and calling an empty std::function throws,
        // hence the test.
        if (beforeAuthenticate) {
            beforeAuthenticate(root);
        }
        parts.Backend->Initialize();
    };
}

} // namespace Corvane::Tallyrun::Tournaments
