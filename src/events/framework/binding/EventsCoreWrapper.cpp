/*
 * Connects the game to the events framework. The constructor fills gaps in the services, builds
 * the adapters, hands them to the controller and then subscribes to its popup and event-finished
 * signals. After that, control runs both ways: the game's level calls go out through the
 * controller's public API, while the two subscriptions come back into TryToShowPopup and
 * OnEventFinished. Wins and losses outside an event level share one path, ReportLevelEnd, which
 * collects facts from the optional game services and extra details from the event modules.
 */
#include "events/framework/binding/EventsCoreWrapper.h"

#include "core/api/NoGameErrors.h"
#include "events/framework/binding/EventsAdapterBannerType.h"
#include "events/framework/binding/EventsAdapterGradualDummy.h"
#include "events/framework/binding/EventsAdapterLevels.h"
#include "events/framework/binding/EventsAdapterRewards.h"
#include "events/framework/binding/EventsAdapterTutorial.h"
#include "events/framework/binding/EventsAdapterUi.h"
#include "events/framework/binding/FinishedEventGames.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "platform/api/NoCrashReports.h"

#include <cmath>
#include <exception>

namespace Corvane::Tallyrun::Events::Binding {

namespace {

// Drops the fraction, so 12.9 becomes 12. Zero, negative values and NaN all fail the comparison
// and give 0, which matters because casting a negative float to an unsigned type is undefined.
std::uint32_t WholeSeconds(float seconds) {
    return seconds > 0 ? static_cast<std::uint32_t>(seconds) : 0;
}

// A banner provider for a shell that has none: standard banners, unchanged.
class StandardBanners final : public Platform::IBannerTypeProvider {
public:
    bool UseCustomBanners() const override { return false; }
};

} // namespace

EventsCoreWrapper::EventsCoreWrapper(EventsBindingServices services,
                                     Core::EventsControllerInitializationManagers managers)
    : _services(std::move(services)) {
    // The gaps in _services are filled before the adapters are built from it. BannerType is also
    // called further down without a null check, so it must be set here.
    if (!_services.BannerType) {
        _services.BannerType = std::make_shared<StandardBanners>();
    }
    _services.Errors = Platform::NoGameErrors::Or(std::move(_services.Errors));
    _services.Crashlytics = Platform::NoCrashReports::Or(std::move(_services.Crashlytics));
    _controller = std::make_unique<Core::EventsController>();
    _levels = std::make_shared<EventsAdapterLevels>(*this, _services);
    _ui = std::make_shared<EventsAdapterUi>(_services, managers.VaneUtils);
    // Without a user profile there is no tutorial adapter: the framework is handed a null one, and
    // the destructor checks for that before disposing.
    _tutorial =
        _services.UserProfile ? std::make_shared<EventsAdapterTutorial>(_services.UserProfile) : nullptr;
    auto banner = std::make_shared<EventsAdapterBannerType>(_services.BannerType);
    auto rewards =
        std::make_shared<EventsAdapterRewards>(_services.Ads, _services.Coins, _services.UserProfile);
    auto gradual = std::make_shared<EventsAdapterGradualDummy>();
    // The UI, levels and tutorial adapters are copied in because the wrapper keeps its own share,
    // for its accessors and for Dispose in the destructor. The other three are moved, so the
    // wrapper keeps no hold on them.
    managers.AdapterUi = _ui;
    managers.AdapterLevels = _levels;
    managers.AdapterTutorial = _tutorial;
    managers.AdapterBanner = std::move(banner);
    managers.AdapterRewards = std::move(rewards);
    managers.AdapterGradual = std::move(gradual);
    // Whatever the caller put into these three fields is overwritten, so avatars and restriction
    // lists cannot be switched on through `managers`.
    managers.Avatars = nullptr;
    managers.DisabledNewEventsSubs.clear();
    managers.TemporarilyDisabledSubs.clear();
    // A switch between standard and custom banners since the last run
    // makes the saved master config useless.
    managers.ClearCachedConfig = _services.BannerType->BannerTypeHasChanged();
    // An empty map stands in for absent widget rules, so the controller gets a valid pointer and
    // simply finds no entries.
    if (!managers.WidgetSetup) {
        managers.WidgetSetup =
            std::make_shared<const std::map<std::uint32_t, std::shared_ptr<const Core::WidgetSetupList>>>();
    }
    // Every field of `managers` has to be set before this line, which moves it away. The
    // subscriptions below follow because they go through the public API of the initialised
    // controller.
    _controller->Initialize(std::move(managers));
    auto& api = _controller->PublicApi();
    _showPopupRequest = api.Ui().ShowPopupRequest().Subscribe([this] { (void)TryToShowPopup(); });
    // The third value of the signal is ignored; only type and id are needed to find the saved
    // games.
    _eventFinished = api.Events().EventFinished().Subscribe(
        [this](std::uint32_t type, std::uint32_t id, std::uint32_t) { OnEventFinished(type, id); });
}

EventsCoreWrapper::~EventsCoreWrapper() {
    if (_levels) {
        _levels->Dispose();
    }
    if (_tutorial) {
        _tutorial->Dispose();
    }
}

void EventsCoreWrapper::EventLevelStarted(const EventPlayRequest& request) {
    _controller->PublicApi().Levels().EventLevelStarted(request);
}

void EventsCoreWrapper::EventsLevelProgressChanged(const EventPlayRequest& request, float progress) {
    _controller->PublicApi().Levels().EventsLevelProgressChanged(request, progress);
}

void EventsCoreWrapper::EventLevelCompleted(const EventPlayRequest& request, float levelTimeSeconds,
                                            const std::map<std::string, std::string>& boosters) {
    // The level time goes on as whole seconds, so 59.8 is reported as 59.
    _controller->PublicApi().Levels().EventLevelCompleted(request, WholeSeconds(levelTimeSeconds), boosters,
                                                          {});
}

void EventsCoreWrapper::EventLevelLose(const EventPlayRequest& request, float levelTimeSeconds,
                                       const std::map<std::string, std::string>& boosters) {
    _controller->PublicApi().Levels().EventLevelLose(request, WholeSeconds(levelTimeSeconds), boosters, {});
}

std::string EventsCoreWrapper::GetEventTitle(const EventPlayRequest& request) {
    try {
        // The cache changes only when the framework returns a title. With no title, or with an
        // exception derived from std::exception, the earlier one stays, and before the first
        // success the answer is an empty string.
        if (auto title = _controller->PublicApi().Ui().GetEventTitle(request)) {
            _cachedEventTitle = std::move(title);
        }
    } catch (const std::exception&) {
        // A module's failure keeps the title the window already knew.
    }
    return _cachedEventTitle.value_or(std::string());
}

void EventsCoreWrapper::AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) {
    _controller->PublicApi().Levels().AnyLevelStarted(id, mode, difficulty);
}

void EventsCoreWrapper::AnyLevelCompleted(bool useAdditionalData) {
    (void)useAdditionalData;
    ReportLevelEnd(true);
}

void EventsCoreWrapper::AnyLevelLose(bool useAdditionalData) {
    (void)useAdditionalData;
    ReportLevelEnd(false);
}

// Gathers what is known about the game that just ended and reports it once, as a win or a loss.
// Each service it reads may be null, and a neutral value then takes its place, so the report is
// sent either way.
void EventsCoreWrapper::ReportLevelEnd(bool completed) {
    std::string id = "default";
    // The id stays "default" when the profile, the current game data or the level id is absent, or
    // when the id is an empty string.
    if (const auto& profile = _services.GameProfile) {
        if (const auto data = profile->CurrentGameData()) {
            if (auto levelId = data->LevelId(); levelId && !levelId->empty()) {
                id = std::move(*levelId);
            }
        }
    }
    const std::int32_t mode =
        _services.GameModel ? static_cast<std::int32_t>(_services.GameModel->GameType()) : 0;
    EventLevelEndFacts facts;
    facts.Completed = completed;
    facts.TimeSec = _services.GameTime ? _services.GameTime->LevelTime() : 0;
    const auto* game = _services.GameProfile ? &_services.GameProfile->Data() : nullptr;
    facts.HintsUsed = game ? game->HintsUsed : 0;
    facts.Score = game ? game->UserScore : 0;
    Core::SubsData details;
    // Each module may turn the same facts into details of its own, filed under its type id. A
    // module without the hook, or one that answers an empty std::any, gets no entry at all.
    for (const EventModuleIdentity& module : _services.Modules.Modules) {
        if (module.LevelEndDetails) {
            if (std::any told = module.LevelEndDetails(facts); told.has_value()) {
                details.emplace(module.TypeId, std::move(told));
            }
        }
    }
    auto& levels = _controller->PublicApi().Levels();
    // `details` is a local, so the pointer passed here is valid only until this method returns.
    if (completed) {
        levels.AnyLevelCompleted(id, mode, 0, &details);
    } else {
        levels.AnyLevelLose(id, mode, 0, &details);
    }
}

bool EventsCoreWrapper::TryToShowPopup() {
    auto& ui = _controller->PublicApi().Ui();
    // The first screen that allows a popup decides the answer. If the main menu allows one but the
    // framework shows nothing, the result is false and the win screen is not asked. An unset
    // predicate counts as a refusal.
    if (_services.MainMenuMayShowPopup && _services.MainMenuMayShowPopup()) {
        return ui.TryShowPopup([] {});
    }
    if (_services.WinScreenMayShowPopup && _services.WinScreenMayShowPopup()) {
        return ui.TryShowPopupOnWinScreen([] {});
    }
    return false;
}

void EventsCoreWrapper::OnEventFinished(std::uint32_t eventType, std::uint32_t eventId) {
    // A set, so an event reported twice is still listed once.
    _finishedEvents.insert(eventId);
    // An empty directory would turn the save folder into a path relative to the working directory,
    // so deletion is skipped. A type with no data word is harmless here, as Delete then removes
    // nothing.
    if (!_services.PersistentDirectory.empty()) {
        FinishedEventGames::Delete(_services.PersistentDirectory, static_cast<Gameplay::GameType>(eventType),
                                   eventId);
    }
}

void EventsCoreWrapper::CheckTimers() {
    // The controller may have no timers, in which case the check does nothing.
    if (Core::EventsTimerBehaviour* timers = _controller->Timers()) {
        timers->CheckAll();
    }
}

} // namespace Corvane::Tallyrun::Events::Binding
