/*
 * Ties the module's parts together and owns the life of its events. The constructor joins the
 * processor, levels, banners and sync through callbacks into this object; OnInitialize then loads
 * the common data, migrates older progress and clears out terminated events. SetEvents hands the
 * configuration to the processor, which calls back into MakeEvent for the events it needs. An
 * event ends through the TerminateEvent overload taking the event, and its record and packages
 * through the one taking the meta. Lookups by event id go through the processor, which holds the
 * live events.
 */
#include "events/postcard/module/PostcardController.h"

#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "events/framework/common/CommonEventPackagesRemoval.h"
#include "events/framework/common/EventKitConfiguredEvents.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/module/LegacyPostcardMapPackageMigration.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/notifications/PostcardFeatureNotifications.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

constexpr std::string_view EnabledSwitch = "events_postcard_enabled";

std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

} // namespace

// Members are built in their declaration order, so _initializationData and _sessions exist before
// _saved uses them. Read settings from the member here, since the parameter has been moved from.
// The callbacks capture this and run against the live controller, which must therefore stay at one
// address.
PostcardController::PostcardController(PostcardControllerInitializationData initializationData)
    : _initializationData(std::move(initializationData)), _saved(_initializationData.Storage, _sessions),
      _processor(
          _commonData, [this](const auto& config, auto meta) { return MakeEvent(config, std::move(meta)); },
          [this](const auto& meta) { TerminateEvent(meta); }, &NowUnix),
      _levels([this](std::uint32_t id) { return FindTarget(id); },
              [this] {
                  // Built afresh on each request, because the targets hold references into the
                  // events and are good for one call only.
                  std::vector<PostcardLevelsTarget> all;
                  for (const auto& event : _processor.Events()) {
                      all.push_back({*event, event->ProgressRules(), event->Onboarding()});
                  }
                  return all;
              },
              [this](std::uint32_t type, std::uint32_t id, std::uint32_t hash) {
                  return LevelPackBytes(type, id, hash);
              }),
      _animations(_initializationData.AnimationControllers),
      _sync({_commonData, _saved, [this] { return LiveSyncEvents(); },
             [this](IPostcardSyncEvent& event) {
                 // The lookup yields a shared pointer, which keeps the event alive through both
                 // calls; an event the processor no longer holds is ignored.
                 if (auto live = _processor.GetEvent(event.SyncMeta().EventId)) {
                     live->DoTerminate();
                     TerminateEvent(*live);
                 }
             },
             [this](std::uint32_t eventId) { _banners->RequestHideBanner(eventId); }}) {
    // Done in the body, when the other members are already built, so the factory may call this at
    // once. _banners itself is still null until the factory returns.
    IPostcardBanners::Events events = [this] { return LiveParts(); };
    if (_initializationData.MakeBanners) {
        _banners = _initializationData.MakeBanners(std::move(events));
    }
    // From here on _banners is not null, whether there was no factory or it returned nothing.
    // ProviderBanner, MakeEvent and the sync callback dereference it without a check.
    if (!_banners) {
        _banners = std::make_unique<PostcardQuietBanners>();
    }
}

PostcardController::~PostcardController() = default;

PostcardController* PostcardController::Instance() {
    // decltype takes only the type of _slot, which lets a static method name the member without an
    // object.
    return decltype(_slot)::Current();
}

std::string PostcardController::EventTypeName() const {
    return std::string(Constants::ModuleName);
}

std::uint32_t PostcardController::EventTypeId() const {
    return Constants::EventTypeId;
}

std::string PostcardController::Version() const {
    return std::string(Constants::Version);
}

std::string PostcardController::ModuleDirectory() const {
    return PostcardSavedData::ModuleFolder;
}

// The default from the initialization data is passed as 1 or 0, so it goes through the same
// comparison as a configured value.
bool PostcardController::CheckIsEnabled() {
    const std::int32_t byDefault = _initializationData.IsEnabledByDefault ? 1 : 0;
    return _initializationData.ConfigController.GetConfigValue(EnabledSwitch, byDefault) == 1;
}

bool PostcardController::OnInitialize() {
    if (Core::ICommonEventPackages* packages = Packages()) {
        _animations.Initialize(*packages);
    }
    if (_initializationData.MakeRegistrations) {
        _registrations = _initializationData.MakeRegistrations(CoreInitializationData(), *this);
    }
    AddFeature<Core::IEventTypeFeatureNotifications>(std::make_shared<PostcardFeatureNotifications>(*this));
    if (_initializationData.Deeplink) {
        AddFeature<Core::IEventTypeFeatureDeeplink>(_initializationData.Deeplink);
    }
    if (_initializationData.Widgets) {
        AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(_initializationData.Widgets);
    }
    // The common data must be loaded before the next check, which asks it whether the migration is
    // done. TerminateEvents comes after the migration, so it works on the records the migration
    // left. The result is handed back to the framework unchanged.
    const bool needClearConfig = _commonData.Initialize(_saved);
    if (_migrationData && !_commonData.IsMigrateComplete()) {
        LegacyPostcardMapPackageMigration::DoMigration(*_migrationData, _saved, _commonData,
                                                       _onMigrationApplied);
    }
    TerminateEvents();
    return needClearConfig;
}

void PostcardController::SetMigrationData(LiveOps::PostcardMigrationData data,
                                          std::function<void()> onApplied) {
    _migrationData = std::move(data);
    _onMigrationApplied = std::move(onApplied);
}

void PostcardController::TerminateEvents() {
    // A downloaded update is removed as an update, or it would stay on disk.
    const auto trash = _commonData.TerminateEvents();
    Core::RemoveEventPackages(Packages(), trash.Current, trash.Update);
}

void PostcardController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    // The framework hands its timers and doors in Initialize; without them no event runs.
    const Core::EventInitializationData& core = CoreInitializationData();
    // MakeEvent dereferences the packages, the assets and these four pointers with no test of its
    // own, so a new required dependency needs a check here too. StartConditions is not tested
    // because MakeEvent treats it as optional. On an early return the processor is not called and
    // keeps what it had.
    if (!IsEnabled() || !Packages() || !Assets() || !core.Timers || !core.Awards || !core.Avatars ||
        !core.Rewards) {
        return;
    }
    _processor.SetEvents(Core::EventKitConfigs(events));
}

std::shared_ptr<PostcardEvent> PostcardController::MakeEvent(const Core::Records::MasterConfigEvent& config,
                                                             std::shared_ptr<PostcardEventMetaData> meta) {
    const Core::EventInitializationData& core = CoreInitializationData();
    // The registrations made in OnInitialize come first, then those given in the initialization
    // data, then the quiet ones, so there is a valid object in every case.
    IPostcardEventRegistrations& registrations = _registrations ? *_registrations
                                                 : _initializationData.Registrations
                                                     ? *_initializationData.Registrations
                                                     : _quietRegistrations;
    // Filled by position, so the order must follow PostcardEvent::Deps. The three callbacks taking
    // an id and a segment look alike to the compiler, and swapping them would go unnoticed.
    PostcardEvent::Deps deps{
        _saved,
        _commonData,
        *Packages(),
        *Assets(),
        registrations,
        _animations,
        Windows(),
        *_banners,
        *core.Timers,
        *core.Awards,
        *core.Avatars,
        *core.Rewards,
        _initializationData.VaneUtils,
        [this] { return GetSegment(); },
        {},
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeLaunched(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeFinished(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeLevelsValidated(id, segment); },
        [this](PostcardEvent& event, EventPlayRequest request) {
            _levels.InvokeRequestLevelStart(event, std::move(request));
        },
        [this](PostcardEvent& event) { TerminateEvent(event); }};
    if (const Core::SubControllerStartConditions* conditions = core.StartConditions) {
        // The id is copied out because config is only a reference for this call, while the lambda
        // lives on with the event. The conditions are captured as a plain pointer and must outlive
        // it. A config without Meta asks with id 0.
        const std::uint32_t eventId = config.Meta ? config.Meta->EventId : 0;
        deps.StartConditions = [conditions, eventId](const PostcardEvent::ConditionsMap& map) {
            return conditions->GetConditions(&map, Constants::EventTypeId, eventId).List;
        };
    }
    return std::make_shared<PostcardEvent>(std::move(deps), config, std::move(meta));
}

void PostcardController::TerminateEvent(PostcardEvent& event) {
    // Taking a shared pointer first keeps the event alive once the processor lets go of it, so
    // reading its id for the widget below is still valid. A repeated call for an event already
    // moved out finds nothing and returns.
    auto live = _processor.GetEvent(event.EventId());
    if (!live) {
        return;
    }
    event.DoTerminate();
    _processor.MoveToFullyFinished(live);
    Windows().RemoveWidget(event.EventId());
    // Asked from inside the event's own call: its last reference goes at the
    // next drain of the main-thread queue.
    Corvane::Core::GamehostMainThreadDispatcher::EnqueueStatic([last = std::move(live)] {});
}

// The record is filed even when there is no packages data or no package store; only the cleanup
// after it is skipped then. The animations check runs before the removal, while the packages are
// still in place.
void PostcardController::TerminateEvent(const std::shared_ptr<PostcardEventMetaData>& meta) {
    _commonData.TerminateEvent(*meta);
    Core::ICommonEventPackages* packages = Packages();
    if (!meta->PackagesData || !packages) {
        return;
    }
    _animations.CheckTermination(*meta);
    Core::RemoveEventPackages(packages, meta->PackagesData.get());
}

std::vector<std::uint32_t> PostcardController::GetCachedEvents() {
    std::vector<std::uint32_t> ids;
    for (const auto& event : _processor.Events()) {
        ids.push_back(event->EventId());
    }
    if (!IsEnabled()) {
        return ids;
    }
    // Adds only cached records that came from sync, and an id already listed is not repeated. With
    // live events 5 and 9 and synced records 9 and 12, the result is 5, 9, 12. A disabled module
    // returns before this.
    for (const auto& meta : _commonData.Common().CachedEvents) {
        if (meta && meta->HasFlag(PostcardEventFlags::AppearedFromSync) &&
            std::ranges::find(ids, meta->EventId) == ids.end()) {
            ids.push_back(meta->EventId);
        }
    }
    return ids;
}

void PostcardController::OnSessionStateChanged(Platform::VaneSessionState state) {
    // Subscribers hear of the state before the banner flags are reset, and they hear of states
    // other than started as well.
    _sessions.Invoke(state);
    if (state != Platform::VaneSessionState::started) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

NextLevels PostcardController::GetNextLevels(std::uint32_t eventId, std::size_t limit) {
    const auto event = _processor.FindEvent(eventId);
    return event ? event->GetNextLevels(limit) : NextLevels{NextLevelRequestStatus::EventFinished, {}};
}

// Passed to events as a callback, so the segment is read when asked for and not fixed when the
// event is made. The value is narrowed to eight bits and has to fit 0 to 255; 0 can also mean that
// there is no client yet.
std::uint8_t PostcardController::GetSegment() const {
    Core::SubControllerClient* client = CoreInitializationData().Client;
    return client ? static_cast<std::uint8_t>(client->GetSegmentationParameter(Constants::EventTypeId)) : 0;
}

std::optional<PostcardLevelsTarget> PostcardController::FindTarget(std::uint32_t eventId) {
    const auto event = _processor.FindEvent(eventId);
    // An event can still be held by the processor after it was terminated, so its own flag and
    // that of its states are both checked. The references returned outlive the local pointer
    // because the processor still holds the event.
    if (!event || event->IsTerminated() || event->States().IsTerminated()) {
        return std::nullopt;
    }
    return PostcardLevelsTarget{*event, event->ProgressRules(), event->Onboarding()};
}

// The pointers own nothing and are good only while the events live, so the list should be asked
// for again and not kept.
std::vector<const IPostcardEventParts*> PostcardController::LiveParts() const {
    std::vector<const IPostcardEventParts*> parts;
    for (const auto& event : _processor.Events()) {
        parts.push_back(event.get());
    }
    return parts;
}

// The caller gets a separate list, so terminating an event through the sync callback does not
// disturb a walk over it. An event ended that way stays alive until the main-thread queue is next
// drained.
std::vector<IPostcardSyncEvent*> PostcardController::LiveSyncEvents() const {
    std::vector<IPostcardSyncEvent*> events;
    for (const auto& event : _processor.Events()) {
        events.push_back(event.get());
    }
    return events;
}

} // namespace Corvane::Tallyrun::Events::Postcard
