/*
 * Keeps the running book events in step with the configs and ends them by timers. SetEvents
 * filters the configs, updates the saved cache, creates or merges events, retires those no longer
 * listed and then starts the downloads. State changes come back through a subscription to
 * OnStateChanged, which copies the state into the cache and drops ended instances. A dropped
 * instance is kept for a later SetEvents to destroy, because the call that ended it may still be
 * running inside it. Initialize has to run before the first SetEvents, which acts on its decision
 * about stale packages.
 */
#include "events/book_story/module/SubControllerProcessor.h"

#include "core/runtime/CTime.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/IBookWindows.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/EventKitPackageChain.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/shared/VersionCompare.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using State = BookStoryEventState;
using PackageType = Core::Records::EventPackageType;
using Core::Analytics::ExceptionReason;

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Finished does not count as over, since such an event can still have its popup or banner on show
// before it becomes Disappeared.
bool IsOver(State state) {
    return state == State::Disappeared || state == State::DisappearedFromConfig;
}

// The three packages every entry needs, with the subject and message of
// the report of a missing one.
struct RequiredPackage {
    PackageType Type;
    const char* Subject;
    const char* Separator;
};
// For event 7, a missing banner gives "event_id:7: package is null" and missing levels give
// "event_id:7 - package is null".
constexpr RequiredPackage RequiredPackages[] = {
    {PackageType::Banner, "EventsBookStoryBannerData", ": "},
    {PackageType::Resources, "EventsBookStoryData", " - "},
    {PackageType::Levels, "balance", " - "},
};

} // namespace

SubControllerProcessor::SubControllerProcessor(Deps deps)
    : EventKitEventsStates(BookStoryEvent::EventTypeId), _deps(std::move(deps)), _saved(_deps.Saved) {
    _saved.Common();
}

// The subscriptions' callbacks hold plain references to their event, so they are cleared before
// the instances are destroyed.
SubControllerProcessor::~SubControllerProcessor() {
    // The instances leave the trackers as they go, so they go first.
    _subscriptions.clear();
    _events.Clear();
    Core::EventsTimerBehaviour* timers = _deps.Timers();
    _finish.UntrackAll(timers);
    _disappear.UntrackAll(timers);
}

void SubControllerProcessor::Initialize() {
    _needClearResources = false;
    CommonModuleDataController& common = _saved.Common();
    const bool isNew = common.IsNew();
    const std::string saved = common.Version();
    if (saved == Constants::ModuleVersion) {
        return;
    }
    // A new record has no older packages to judge and just gets the version written. Otherwise a
    // saved version equal to or above MinCompatibleVersion compares as 0 or more and keeps its
    // packages, while an older one compares below 0 and marks them for removal.
    if (!isNew) {
        const auto order =
            saved.empty() ? std::nullopt : Shared::CompareVersions(saved, MinCompatibleVersion);
        // A missing or unreadable version cannot vouch for its packages.
        _needClearResources = !order || *order < 0;
    }
    common.SetVersion(std::string(Constants::ModuleVersion));
}

std::vector<SubControllerProcessor::Config>
SubControllerProcessor::GetValidConfigEvents(const std::vector<Config>& configs) {
    std::vector<Config> valid;
    for (const Config& config : configs) {
        if (!config.Meta) {
            continue;
        }
        bool complete = true;
        for (const RequiredPackage& required : RequiredPackages) {
            // The loop goes on after a miss, so a config lacking two packages gives two reports.
            if (!Core::Records::MasterConfigEventPackageExt::GetPackage(config.Packages, required.Type)) {
                EventsBookStoryAnalytics::GameHandledException(
                    required.Type, ExceptionReason::no_data, required.Subject,
                    "event_id:" + std::to_string(config.Meta->EventId) + required.Separator +
                        "package is null");
                complete = false;
            }
        }
        if (complete && !_saved.Common().IsEventDisappeared(config.Meta->EventId)) {
            valid.push_back(config);
        }
    }
    return valid;
}

void SubControllerProcessor::SetEvents(const std::vector<Config>& configEvents) {
    // Subscriptions are keyed by the instance's address, so they are erased before ClearDropped; a
    // later event could be given the same address and would inherit them.
    for (const auto& event : _events.Dropped()) {
        _subscriptions.erase(event.get());
    }
    _events.ClearDropped();
    const std::vector<Config> valid = GetValidConfigEvents(configEvents);
    std::vector<std::uint32_t> ids;
    for (const Config& config : valid) {
        ids.push_back(config.Meta->EventId);
    }
    // On the first call no instance exists yet, so events that left the config can be found just
    // through the saved cache; later calls find them among the live instances in
    // RemoveDisappearedEvents. Stale packages are also purged here, before a new instance can use
    // the package records.
    if (_isFirstSetEvents) {
        _isFirstSetEvents = false;
        RemoveDisappearedCachedEvents(ids);
        if (_needClearResources) {
            _needClearResources = false;
            RemovePackagesOnNewVersion();
        }
    }
    UpdateCache(valid);
    for (const Config& config : valid) {
        CreateOrUpdateEvent(config);
    }
    RemoveDisappearedEvents(ids);
    // Two passes, so that the banner of each event is requested before the updates of the first
    // one.
    for (BookStoryEvent* event : EventList()) {
        event->Packages().DownloadBanner();
    }
    for (BookStoryEvent* event : EventList()) {
        event->Packages().DownloadUpdates();
    }
}

// Retires events known from an earlier run that the config no longer lists. A Finished one becomes
// Disappeared, which UpdateCache leaves alone. Others, say an Active event 7, are reported and
// become DisappearedFromConfig, which UpdateCache turns back into New if the event returns.
void SubControllerProcessor::RemoveDisappearedCachedEvents(const std::vector<std::uint32_t>& ids) {
    CommonModuleDataController& common = _saved.Common();
    const auto cached = common.CachedEvents();
    for (const CachedEventModel& entry : cached) {
        const auto state = static_cast<State>(entry.State);
        if (IsOver(state) || Contains(ids, entry.EventId)) {
            continue;
        }
        EventProgressDataController& progress = _saved.Progress(entry.EventId);
        if (state != State::Finished) {
            // The module keeps no config copies, so there is no analytics id to send.
            Core::Analytics::EventsCoreAnalytics::EventStateChanged("disappeared",
                                                                    {"", entry.EventId,
                                                                     std::string(Constants::EventTypeName),
                                                                     std::string(Constants::ModuleVersion)},
                                                                    progress.Record().ContentSegment, "");
        }
        common.CreateOrUpdateCachedEvent(
            entry.EventId, state == State::Finished ? State::Disappeared : State::DisappearedFromConfig);
        RemovePackages(entry.EventId, true);
        // Progress goes last, because the report above still reads its content segment.
        _saved.DeleteProgress(entry.EventId);
    }
}

void SubControllerProcessor::RemovePackages(std::uint32_t eventId, bool clearPersistantData) {
    EventPackagesDataController& record = _saved.Packages(eventId);
    const std::vector<Core::Records::MasterConfigEventPackage> current(record.PackagesCurrent().begin(),
                                                                       record.PackagesCurrent().end());
    const std::vector<Core::Records::MasterConfigEventPackage> updates(record.PackagesUpdate().begin(),
                                                                       record.PackagesUpdate().end());
    // The record is the list of what to remove, so it is cleared after the removal and not before.
    Core::EventKitPackageChain::RemoveAll(_deps.Packages, current, updates, false);
    if (clearPersistantData) {
        record.DeleteRecord();
    } else {
        record.ClearPackagesData();
    }
}

void SubControllerProcessor::RemovePackagesOnNewVersion() {
    const auto cached = _saved.Common().CachedEvents();
    for (const CachedEventModel& entry : cached) {
        if (!IsOver(static_cast<State>(entry.State))) {
            RemovePackages(entry.EventId, false);
        }
    }
}

void SubControllerProcessor::UpdateCache(const std::vector<Config>& configs) {
    CommonModuleDataController& common = _saved.Common();
    for (const Config& config : configs) {
        const auto* cached = common.GetEvent(config.Meta->EventId);
        // Unknown events and those that had left the config enter as New; other saved states stay,
        // so an Active event is not reset when its config arrives again.
        if (!cached || static_cast<State>(cached->State) == State::DisappearedFromConfig) {
            common.CreateOrUpdateCachedEvent(config.Meta->EventId, State::New);
        }
    }
}

void SubControllerProcessor::CreateOrUpdateEvent(const Config& config) {
    if (BookStoryEvent* existing = GetEvent(config.Meta->EventId)) {
        existing->MergeFromEvent(config);
        return;
    }
    BookStoryEvent& event = _events.Add(std::make_unique<BookStoryEvent>(_deps.EventDeps(*this), config));
    auto& subscriptions = _subscriptions[&event];
    subscriptions.push_back(
        event.StateChanged().Subscribe([this, &event](State state) { OnStateChanged(event, state); }));
    subscriptions.push_back(
        event.Balance().BalanceValidationChanged().Subscribe([this, &event](bool isValid) {
            if (isValid) {
                InvokeLevelsValidated(event.EventId(), event.ContentSegment());
            }
        }));
    // Runs once both subscriptions are in place, so a state or validation change it raises reaches
    // the handlers above.
    event.InitState();
}

void SubControllerProcessor::RemoveDisappearedEvents(const std::vector<std::uint32_t>& ids) {
    for (BookStoryEvent* event : EventList()) {
        const bool missing = !Contains(ids, event->EventId());
        event->Progress().Data().SetIsDisappearedFromConfig(missing);
        if (!missing) {
            continue;
        }
        const State state = event->SavedState();
        EventProgressDataController& data = event->Progress().Data();
        // An Active event that left the config goes on with just the flag set above. A Finished
        // one is retired here if neither its banner nor its widget is marked as shown.
        if (state == State::New || state == State::Wait) {
            event->SetState(State::DisappearedFromConfig, false);
        } else if (state == State::Finished && !data.IsBannerShown() && !data.IsWidgetShown()) {
            event->SetState(State::Disappeared, false);
        }
    }
}

void SubControllerProcessor::OnStateChanged(BookStoryEvent& event, State state) {
    // The cache is written first, so listeners told of the launch already find the new state in
    // GetCachedEventsIds.
    _saved.Common().CreateOrUpdateCachedEvent(event.EventId(), state);
    if (state == State::Active) {
        InvokeLaunched(event.EventId(), event.ContentSegment());
    } else if (IsOver(state)) {
        // The instance is inside its own SetState: it is destroyed later.
        _events.Drop(event);
    }
}

std::vector<std::uint32_t> SubControllerProcessor::GetCachedEventsIds(State state) {
    std::vector<std::uint32_t> ids;
    for (const CachedEventModel& entry : _saved.Common().CachedEvents()) {
        if (static_cast<State>(entry.State) == state) {
            ids.push_back(entry.EventId);
        }
    }
    return ids;
}

bool SubControllerProcessor::IsLevelsValidated(std::uint32_t eventId) {
    BookStoryEvent* event = GetEvent(eventId);
    return event && event->Balance().IsValid();
}

std::optional<std::vector<Core::EventPlayInfo>> SubControllerProcessor::EventsInfos() {
    return _events.InfosOrNone([](BookStoryEvent& event) -> std::optional<Core::EventPlayInfo> {
        BaseLevelsStrategy* strategy = event.Progress().LevelsStrategy();
        // An event is offered for play when it is Active, its balance is valid, it has a levels
        // strategy and its banner data is there; nullopt leaves it out.
        if (event.SavedState() != State::Active || !event.Balance().IsValid() || !strategy ||
            !event.Packages().GetBannerData()) {
            return std::nullopt;
        }
        return Core::EventPlayInfo{BookStoryEvent::EventTypeId, event.EventId(),
                                   event.Progress().FinishTime(), event.Progress().AvailableLevels(),
                                   strategy->Mode()};
    });
}

void SubControllerProcessor::OnSessionStateChanged(Platform::VaneSessionState state) {
    for (BookStoryEvent* event : EventList()) {
        event->OnSessionStateChanged(state);
    }
}

void SubControllerProcessor::FinishEvent(BookStoryEvent& event, bool autoFinishedByTime) {
    if (autoFinishedByTime) {
        _autoFinishedByTimeEventIds.push_back(event.EventId());
    }
    // A won book sent its "lo_finish" when it was completed.
    const bool finishSent = event.IsWinPopupShown() || event.IsCompletedState();
    const bool skipped = event.IsSkipped();
    const bool valid = event.Balance().IsValid();
    const std::uint32_t stage = valid ? event.CurrentStage() : 0;
    const std::uint32_t segment = valid ? event.ContentSegment() : 0;
    const Core::Analytics::AnalyticsEventMeta meta = event.AnalyticsMeta();
    const std::uint32_t eventId = event.EventId();
    const std::uint32_t cachedSegment = event.ContentSegment();
    event.SetState(State::Disappeared, autoFinishedByTime);
    InvokeFinished(eventId, cachedSegment);
    if (!finishSent) {
        Core::Analytics::EventsCoreAnalytics::EventFinish(meta, skipped ? "skipped" : "time", segment, stage);
    }
}

void SubControllerProcessor::HideAutoFinishedByTimeEvents() {
    // Ids are kept instead of pointers, since the instances may already be destroyed when the
    // banners are hidden.
    for (const std::uint32_t id : _autoFinishedByTimeEventIds) {
        _deps.Windows.RequestHideBanner(id);
    }
}

void SubControllerProcessor::AddTrackEventFinish(BookStoryEvent& event) {
    _finish.Untrack(_deps.Timers(), event.EventId());
    // The comparison is strict: with a finish time of 1000, a clock at 1001 handles the event at
    // once, while at exactly 1000 it still goes through a timer.
    if (Corvane::Core::CTime::Now() >
        Core::Records::DateTimeExt::FromUnixTimestamp(event.Progress().FinishTime())) {
        OnElapsedFinish(event);
        return;
    }
    Track(_finish, event, event.Progress().FinishTime(), "finish", &SubControllerProcessor::OnElapsedFinish);
}

void SubControllerProcessor::AddTrackEventDisappear(BookStoryEvent& event) {
    _disappear.Untrack(_deps.Timers(), event.EventId());
    // This shortcut skips the timer but not the clock: OnElapsedDisappear still compares
    // DisappearTime with the current time.
    if (event.IsAutoFinishedByTime()) {
        OnElapsedDisappear(event);
        return;
    }
    Track(_disappear, event, event.DisappearTime(), "disappear", &SubControllerProcessor::OnElapsedDisappear);
}

void SubControllerProcessor::Track(Core::EventKitEventTimers& tracked, BookStoryEvent& event,
                                   std::uint32_t targetSeconds, std::string_view operation, Elapsed elapsed) {
    const std::uint32_t id = event.EventId();
    tracked.Track(_deps.Timers(), id, &event, Core::Records::DateTimeExt::FromUnixTimestamp(targetSeconds),
                  operation, [this, id, elapsed] {
                      // The callback looks the event up by id when it fires, so a timer left over
                      // from an event that is gone does nothing.
                      if (BookStoryEvent* live = GetEvent(id)) {
                          (this->*elapsed)(*live);
                      }
                  });
}

void SubControllerProcessor::OnElapsedFinish(BookStoryEvent& event) {
    // In these cases the event ends at once, without the Finished state and its popup.
    // IsFinishPopupShown keeps the popup from being requested again after a restart.
    if (event.IsAutoFinishedByTime() || event.IsSkipped() || !event.Packages().AreResourcesLoaded() ||
        event.Progress().Data().IsFinishPopupShown()) {
        FinishEvent(event, event.IsAutoFinishedByTime());
        return;
    }
    event.SetState(State::Finished, false);
    // SetState runs the handlers, and the event may be removed before it returns. The reference
    // still holds then, because dropped instances are destroyed later.
    if (!event.IsRemoved()) {
        _deps.Windows.RequestShowPopup(event);
    }
}

void SubControllerProcessor::OnElapsedDisappear(BookStoryEvent& event) {
    // Equality counts as elapsed: with a DisappearTime of 2000 nothing happens at 1999, and the
    // event finishes at 2000. Passing true also puts its id on the list that
    // HideAutoFinishedByTimeEvents reads.
    if (Core::Records::DateTimeExt::FromUnixTimestamp(event.DisappearTime()) <= Corvane::Core::CTime::Now()) {
        FinishEvent(event, true);
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
