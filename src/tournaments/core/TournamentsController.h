#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "session/api/tournaments/TournamentEvent.h"
#include "tournaments/api/ITournamentsController.h"
#include "tournaments/core/TournamentsInitializationData.h"
#include "tournaments/core/TournamentsPaths.h"
#include "tournaments/core/TournamentsSettings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Awards::DataModels {
struct AwardEvent;
}

namespace Corvane::Tallyrun::Tournaments {

class AppInfoProvider;
class CommonPersistentDataWrapper;
class TimeStampController;
class TournamentsBackendController;
class TournamentsStatsEventsController;
class ITournamentsResourceLoader;
class TournamentsAwardsController;
class TournamentsAvatarController;
class TournamentsDeepLinkController;
class TournamentsUiController;
namespace Events {
class TournamentEvent;
class TournamentsEventController;
} // namespace Events
namespace Migration {
struct TournamentsHandOverData;
} // namespace Migration

// The sub-controllers the start-up made, dropped in reverse order.
struct TournamentsSubControllers {
    std::unique_ptr<AppInfoProvider> AppInfo;
    std::unique_ptr<TournamentsStatsEventsController> Stats;
    std::unique_ptr<TimeStampController> Clock;
    std::unique_ptr<TournamentsBackendController> Backend;
    // Null without a content loader: no current tournament is followed.
    std::unique_ptr<ITournamentsResourceLoader> Loader;
    std::unique_ptr<TournamentsAwardsController> Awards;
    std::unique_ptr<TournamentsAvatarController> Avatars;
    // The root's updates to the avatar pre-load.
    Base::Subscription AvatarsFeed;
    std::unique_ptr<Events::TournamentsEventController> EventController;
    // The session's replies to the statistics.
    Base::Subscription StatsFeed;
    // With the event controller: the screens' door and the links to it.
    std::unique_ptr<TournamentsUiController> Ui;
    std::unique_ptr<TournamentsDeepLinkController> DeepLinks;

    TournamentsSubControllers();
    ~TournamentsSubControllers();
    void Clear();
};

// The module's root: the registry through which its parts reach each other
// and the game's services. Made by the shell and bound as the project's
// ITournamentsController; lives for the run. Everything but the event
// subscriptions runs on the main thread; the events are raised there.
//
// States: constructed; inert (the remote switch said no, a later Initialize
// asks again; or the start-up failed, reported once, and the module stays
// inert for the run); initialised (a later Initialize returns at once).
class TournamentsController final : public ITournamentsController {
public:
    // Builds the sub-controllers once the version is saved. A throw aborts
    // the start-up: what was built is dropped. None exist yet, so the
    // default builds nothing.
    using SubControllersBuilder = std::function<void(TournamentsController&)>;

    explicit TournamentsController(SubControllersBuilder buildSubControllers = {});
    ~TournamentsController() override;

    void Initialize(const TournamentsInitializationData& initializationData,
                    const TournamentsSettings& settings);

    bool IsEnabled() const { return _isEnabled; }
    // Null until initialised.
    const TournamentsInitializationData* Data() const { return _data ? &*_data : nullptr; }
    const TournamentsSettings* Settings() const { return _settings ? &*_settings : nullptr; }
    TournamentsPaths* Paths() const { return _paths.get(); }
    CommonPersistentDataWrapper* PersistentData() const { return _persistentData.get(); }
    // Null until the builder made them.
    AppInfoProvider* AppInfo() const { return _parts.AppInfo.get(); }
    TournamentsStatsEventsController* StatsEventsController() const { return _parts.Stats.get(); }
    TimeStampController* Clock() const { return _parts.Clock.get(); }
    TournamentsBackendController* BackendController() const { return _parts.Backend.get(); }
    Events::TournamentsEventController* EventController() const { return _parts.EventController.get(); }
    TournamentsAwardsController* AwardsController() const { return _parts.Awards.get(); }
    TournamentsAvatarController* AvatarController() const { return _parts.Avatars.get(); }
    TournamentsUiController* UiController() const { return _parts.Ui.get(); }
    // The current tournament, or null (also without an event controller).
    Events::TournamentEvent* CurrentTournamentEvent() const;
    // What the builder fills.
    TournamentsSubControllers& Parts() { return _parts; }

    // Forwarding operations: null or false until their sub-controllers exist.
    // What the menus read: a current tournament that is not silent.
    std::optional<TournamentEvent> CurrentTournament() const;
    bool TryShowPendingPopUp(const std::function<void()>& onClosed);
    bool OpenTournamentsScreenFromDeeplink(const std::string& deeplink) override;
    bool IsCurrentTournamentActive() const override;
    void IsBannerActive(bool isActive);
    // Imports a game's own tournament data once; nothing before the module
    // started. This game keeps none, so it never calls it.
    void MigrateToTournamentsModule(const Migration::TournamentsHandOverData* handOver);

    Base::Event<const Awards::DataModels::AwardEvent&> ApplyReward;
    Base::Event<> UserChanged;
    Base::Event<> TournamentUpdated;
    Base::Event<const std::string&> OnBecameTournamentParticipant;
    Base::Event<const std::string&, std::int32_t> OnTournamentFinished;

private:
    void Start();
    void Drop();

    SubControllersBuilder _buildSubControllers;
    bool _isEnabled = false;
    bool _failed = false;
    std::optional<TournamentsInitializationData> _data;
    std::optional<TournamentsSettings> _settings;
    std::unique_ptr<TournamentsPaths> _paths;
    std::shared_ptr<CommonPersistentDataWrapper> _persistentData;
    TournamentsSubControllers _parts;
};

} // namespace Corvane::Tallyrun::Tournaments
