/*
 * Keeps the running events in step with the config lists and with the saved cache of event states.
 * SetEvents sorts each list, closes events that have gone and creates or updates the rest; a new
 * instance is subscribed to before it is initialized. State changes come back through
 * OnStateChanged, which saves the state, tells the listeners and drops closed events. Timers for
 * the finish and auto-finish times push events on through the same states. Initialize belongs
 * before the first SetEvents, which acts on the clean-up flag it sets.
 */
#include "events/holiday/module/SubControllerProcessor.h"

#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/common/EventKitPackageChain.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/holiday/module/HolidayConfigRules.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {
using State = PreparationEventState;

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Reads Meta without a check, so it may be given only configs that passed
// HolidayConfigRules::IsValid, as SetEvents does.
std::vector<std::uint32_t> IdsOf(const std::vector<Core::Records::MasterConfigEvent>& configs) {
    std::vector<std::uint32_t> ids;
    for (const auto& config : configs) {
        ids.push_back(config.Meta->EventId);
    }
    return ids;
}

// A missing copy reads as an empty config with an empty meta.
bool HasConfig(const Core::Records::MasterConfigEvent& config) {
    return config.Meta && config.Meta->EventId != 0;
}

// Any mode other than the two named ones is reported as Self.
Events::EventLevelMode ToEventLevelMode(LevelsMode mode) {
    switch (mode) {
    case LevelsMode::ScorePoints:
        return Events::EventLevelMode::ScorePoints;
    case LevelsMode::AnyLevel:
        return Events::EventLevelMode::Any;
    default:
        return Events::EventLevelMode::Self;
    }
}
} // namespace

SubControllerProcessor::SubControllerProcessor(Deps deps)
    : EventKitEventsStates(PreparationEvent::EventTypeId), _deps(std::move(deps)), _saved(_deps.Saved) {
    _saved.Common();
}

SubControllerProcessor::~SubControllerProcessor() {
    // The instances leave the trackers as they go, so they go first.
    _subscriptions.clear();
    _events.Clear();
    _finish.UntrackAll(&_deps.Timers);
    _autoFinish.UntrackAll(&_deps.Timers);
}

void SubControllerProcessor::Initialize() {
    _needClearResources = false;
    auto& common = _saved.Common();
    const bool isNew = common.IsNew();
    const auto saved = common.Version();
    if (saved != ModuleVersion) {
        if (!isNew) {
            // Only noted here: the removal waits for the first SetEvents, which first closes the
            // saved events missing from the list. A new record has no earlier version, so it never
            // asks for a clean-up.
            _needClearResources =
                Corvane::Utils::ApplicationUtils::CompareVersions(saved, MinCompatibleVersion) > 0;
        }
        common.SetVersion(ModuleVersion);
        common.Save();
    }
}

void SubControllerProcessor::SetEvents(const std::vector<Core::Records::MasterConfigEvent>& configEvents) {
    // Drop sets instances aside instead of destroying them; those left from earlier changes are
    // freed here.
    _events.ClearDropped();
    auto& common = _saved.Common();
    std::vector<Config> valid;
    // Invalid entries are reported and not run; an event they name keeps
    // its instance and data with the last good config.
    std::vector<std::uint32_t> invalid;
    for (const auto& config : configEvents) {
        if (HolidayConfigRules::IsValid(config)) {
            // A fully finished event is left out even while the config still lists it, so it does
            // not start again.
            if (!common.IsEventFullyFinished(config.Meta->EventId)) {
                valid.push_back(config);
            }
        } else if (config.Meta) {
            // An entry without Meta names no event, so there is no id to keep.
            invalid.push_back(config.Meta->EventId);
        }
    }
    // On the first list, events of earlier runs are known from the saved cache alone, so their
    // closing works on saved records. Later lists are compared with live instances in
    // RemoveDisappearedEvents.
    if (_isFirstSetEvents) {
        _isFirstSetEvents = false;
        RemoveCachedDisappearedEvents(valid);
        if (_needClearResources) {
            _needClearResources = false;
            RemovePackages();
        }
    }
    UpdateCache(valid);
    RemoveDisappearedEvents(valid, invalid);
    for (const auto& config : valid) {
        CreateOrUpdateEvent(config);
    }
}

// Closes saved events that are absent from the list and have no instance to do it through
// SetState: the cache entry gets its closing state, and the config copy, packages and event data
// are deleted.
void SubControllerProcessor::RemoveCachedDisappearedEvents(const std::vector<Config>& configs) {
    const auto ids = IdsOf(configs);
    auto& common = _saved.Common();
    // A copy, because CreateOrUpdateCachedEvent changes the cache inside the loop.
    const auto cached = common.CachedEvents();
    for (const auto& entry : cached) {
        const auto state = static_cast<State>(entry.state);
        // Events already closed are passed over, so a disappearance is not reported again at each
        // start.
        if (state == State::FullyFinished || state == State::DisappearedFromConfig ||
            Contains(ids, entry.eventId)) {
            continue;
        }
        const auto config = _saved.Config(entry.eventId).Config();
        if (!HasConfig(config)) {
            continue;
        }
        auto& data = _saved.Event(entry.eventId);
        // A finished event that leaves the config has taken its normal course and is closed
        // without a report. The segment is read here because the data record is deleted at the end
        // of the step.
        if (state != State::Finished) {
            Core::Analytics::EventsCoreAnalytics::EventStateChanged(
                "disappeared", {config.Meta->AnalyticsId, entry.eventId, "holiday", ModuleVersion},
                data.ContentSegment(), "");
        }
        // For example, Active becomes DisappearedFromConfig, which may come back as New if the
        // config lists it again, while Finished becomes FullyFinished, which SetEvents never runs
        // again.
        common.CreateOrUpdateCachedEvent(
            entry.eventId, state == State::Finished ? State::FullyFinished : State::DisappearedFromConfig);
        _saved.DeleteConfig(entry.eventId);
        // The saved copy is already deleted; the local config still supplies the event id.
        RemovePackages(config, true);
        data.DeleteRecord();
    }
}

// Covers both the packages in use and those of a pending update. The record itself is deleted for
// an event that is closed, but only emptied for one that goes on.
void SubControllerProcessor::RemovePackages(const Config& config, bool clearPersistantData) {
    auto& record = _saved.Packages(config.Meta->EventId);
    Core::EventKitPackageChain::RemoveAll(_deps.Packages, record.PackagesCurrent(), record.PackagesUpdate(),
                                          false);
    if (clearPersistantData) {
        record.DeleteRecord();
    } else {
        record.ClearPackagesData();
    }
}

// Clears the packages of events still in play. Events closed just before by
// RemoveCachedDisappearedEvents are in a closed state by now and are skipped.
void SubControllerProcessor::RemovePackages() {
    const auto cached = _saved.Common().CachedEvents();
    for (const auto& entry : cached) {
        const auto state = static_cast<State>(entry.state);
        if (state == State::FullyFinished || state == State::DisappearedFromConfig) {
            continue;
        }
        const auto config = _saved.Config(entry.eventId).Config();
        if (HasConfig(config)) {
            RemovePackages(config, false);
        }
    }
}

void SubControllerProcessor::UpdateCache(const std::vector<Config>& configs) {
    auto& common = _saved.Common();
    for (const auto& config : configs) {
        const auto id = config.Meta->EventId;
        const auto* cached = common.GetEvent(id);
        // Only an unknown or returning event starts as New: a cached Active stays Active, so a
        // repeated list does not reset progress through the states.
        if (!cached || static_cast<State>(cached->state) == State::DisappearedFromConfig) {
            common.CreateOrUpdateCachedEvent(id, State::New);
        }
        // Written from the first sight on, so an event that leaves before a
        // second list is still known (and closed) at the next start.
        auto& copy = _saved.Config(id);
        copy.SetConfig(config);
        copy.Save();
    }
}

// Each SetState here leads through OnStateChanged to Drop, so the closed event also leaves the
// running list and loses its config copy.
void SubControllerProcessor::RemoveDisappearedEvents(const std::vector<Config>& configs,
                                                     const std::vector<std::uint32_t>& invalid) {
    const auto ids = IdsOf(configs);
    for (auto* event : _events.EventList()) {
        const auto id = event->EventId();
        // An event whose new entry is invalid is still in the config, so it is not treated as
        // gone.
        if (Contains(ids, id) || Contains(invalid, id)) {
            continue;
        }
        switch (event->SavedState()) {
        case State::New:
        case State::Wait:
        case State::Active:
        case State::Completed:
            event->SetState(State::DisappearedFromConfig, false);
            break;
        case State::Finished:
            event->SetState(State::FullyFinished, false);
            break;
        // The remaining states are already closed, and setting them again would repeat the drop.
        default:
            break;
        }
    }
}

void SubControllerProcessor::CreateOrUpdateEvent(const Config& config) {
    // A known event keeps its instance, state and subscriptions; the new config is merged into it
    // and any newer packages are fetched.
    if (auto* existing = GetEvent(config.Meta->EventId)) {
        existing->MergeFromEvent(config);
        existing->Packages().DownloadUpdates();
        return;
    }
    auto& event = _events.Add(std::make_unique<PreparationEvent>(_deps.EventDeps(*this), config));
    // Subscribed before InitState, so that a state reached during initialization is also saved and
    // announced.
    _subscriptions.push_back(
        event.StateChanged().Subscribe([this, &event](State state) { OnStateChanged(event, state); }));
    _subscriptions.push_back(event.Packages().Balance().LevelsValidated().Subscribe(
        [this, &event] { InvokeLevelsValidated(event.EventId(), event.ContentSegment()); }));
    event.InitState();
    // InitState may close the event at once, for instance when its time is over, and Drop then
    // takes it off the list. Looking it up by id again avoids a banner download for a closed
    // event; the reference itself is still good, as dropped instances are destroyed later.
    if (GetEvent(config.Meta->EventId)) {
        event.Packages().DownloadBanner();
    }
}

// The cache is written first, so a listener that asks GetFinishedEventsCount already sees the new
// state.
void SubControllerProcessor::OnStateChanged(PreparationEvent& event, State state) {
    _saved.Common().CreateOrUpdateCachedEvent(event.EventId(), state);
    if (state == State::Active) {
        InvokeLaunched(event.EventId(), event.ContentSegment());
    } else if (state == State::FullyFinished) {
        // Listeners are told before the drop, while the event can still be found by its id. A
        // disappeared event is dropped without a finish announcement.
        InvokeFinished(event.EventId(), event.ContentSegment());
        Drop(event);
    } else if (state == State::DisappearedFromConfig) {
        Drop(event);
    }
}

void SubControllerProcessor::Drop(PreparationEvent& event) {
    const auto id = event.EventId();
    // The instance is inside its own SetState: it is destroyed later.
    _events.Drop(event);
    _saved.DeleteConfig(id);
    if (_deps.TerminateWidget) {
        _deps.TerminateWidget(id);
    }
}

// Answers from the saved cache, so it includes events that have no instance any more.
std::vector<std::uint32_t> SubControllerProcessor::GetCachedEventsIds(State state) {
    std::vector<std::uint32_t> ids;
    for (const auto& entry : _saved.Common().CachedEvents()) {
        if (static_cast<State>(entry.state) == state) {
            ids.push_back(entry.eventId);
        }
    }
    return ids;
}

bool SubControllerProcessor::IsLevelsValidated(std::uint32_t eventId) {
    auto* event = GetEvent(eventId);
    return event && event->Packages().Balance().IsLevelsValidated();
}

std::optional<std::vector<Core::EventPlayInfo>> SubControllerProcessor::EventsInfos() {
    return _events.InfosOrNone([](PreparationEvent& event) -> std::optional<Core::EventPlayInfo> {
        const auto* segment = event.Segment();
        // An event is offered for play only when it is active and its packages, prepared segment
        // and banner are all there; otherwise it is left out of the list.
        if (event.SavedState() != State::Active || !event.Packages().IsAllPackagesLoaded() || !segment ||
            !segment->IsPrepared || !event.Packages().GetBanner(false)) {
            return std::nullopt;
        }
        const auto levels = static_cast<std::int32_t>(segment->levels.size());
        const auto progress = event.EventProgress();
        // With 10 levels, a progress of 3 leaves 7 and a negative progress leaves all 10. A
        // progress of 12 gives -2, which is raised to 0 below before the cast to unsigned could
        // turn it into a huge count.
        const auto available = levels == 0 ? 0 : (progress < 0 ? levels : levels - progress);
        return Core::EventPlayInfo{PreparationEvent::EventTypeId, event.EventId(), event.Data().FinishTime(),
                                   static_cast<std::uint32_t>(std::max(available, 0)),
                                   ToEventLevelMode(event.LevelsMode())};
    });
}

// The Win filter gets 0 without a look at the cache. Otherwise saved states are counted: Active,
// Completed, FullyFinished and DisappearedFromConfig give 2.
std::uint32_t SubControllerProcessor::GetFinishedEventsCount(Core::EventFinishFilter filter) {
    if (filter == Core::EventFinishFilter::Win) {
        return 0;
    }
    return static_cast<std::uint32_t>(
        std::ranges::count_if(_saved.Common().CachedEvents(), [](const auto& entry) {
            const auto state = static_cast<State>(entry.state);
            return state == State::Completed || state == State::Finished || state == State::FullyFinished;
        }));
}

void SubControllerProcessor::OnSessionStateChanged(Platform::VaneSessionState state) {
    for (const auto& event : _events.Events()) {
        event->OnSessionStateChanged(state);
    }
}

void SubControllerProcessor::OnActiveVariantChanged() {
    for (const auto& event : _events.Events()) {
        event->Packages().Balance().UpdateVariantIndex();
    }
}

void SubControllerProcessor::TrackFinish(PreparationEvent& event) {
    Track(_finish, event, Core::Records::DateTimeExt::FromUnixTimestamp(event.Data().FinishTime()), "finish",
          &SubControllerProcessor::OnFinishElapsed);
}

void SubControllerProcessor::RemoveTrackFinish(PreparationEvent& event) {
    Untrack(_finish, event.EventId());
}

void SubControllerProcessor::TrackAutoFinish(PreparationEvent& event) {
    Track(_autoFinish, event, event.FinishStrategy().AutoFinishDateTime(), "auto-finish",
          &SubControllerProcessor::OnAutoFinishElapsed);
}

void SubControllerProcessor::RemoveTrackAutoFinish(PreparationEvent& event) {
    Untrack(_autoFinish, event.EventId());
}

// Shared by both timers, with elapsed as the step to run. The event's earlier timer is removed
// first, so a changed target time replaces the old one.
void SubControllerProcessor::Track(Core::EventKitEventTimers& tracked, PreparationEvent& event,
                                   Corvane::Core::DateTime target, std::string_view operation,
                                   void (SubControllerProcessor::*elapsed)(PreparationEvent&)) {
    Untrack(tracked, event.EventId());
    // A target already past runs its step at once, inside this call, so the caller must expect the
    // event's state to change before Track returns. A target equal to now still goes to the timer.
    if (Corvane::Core::CTime::Now() > target) {
        (this->*elapsed)(event);
        return;
    }
    const auto id = event.EventId();
    // The callback holds the id and looks the event up when it fires, so a timer that outlasts its
    // event does nothing.
    tracked.Track(&_deps.Timers, id, &event, target, operation, [this, id, elapsed] {
        if (auto* live = GetEvent(id)) {
            (this->*elapsed)(*live);
        }
    });
}

void SubControllerProcessor::Untrack(Core::EventKitEventTimers& tracked, std::uint32_t eventId) {
    // At the game's end the timers' coroutines stopped with the engine host,
    // and stopping one then throws.
    tracked.Untrack(Engine::Gamehost::CurrentOrNull() ? &_deps.Timers : nullptr, eventId);
}

// If the auto-finish time has passed too, for instance after a long absence, the event is hidden
// directly instead of stopping at Finished.
void SubControllerProcessor::OnFinishElapsed(PreparationEvent& event) {
    if (event.FinishStrategy().IsAutoFinishedByTime()) {
        event.HideEvent(true);
    } else {
        event.SetState(State::Finished, false);
    }
}

void SubControllerProcessor::OnAutoFinishElapsed(PreparationEvent& event) {
    event.HideEvent(false);
}

} // namespace Corvane::Tallyrun::Events::Preparation
