/*
 * Ties the water sort event type to the events framework. Configured events enter through
 * SetEvents, and _events keeps them, calling back into MakeEvent to build one and TerminateEvent
 * to end one. Whenever that collection changes, its list is handed to _processor, which level
 * lookups, the features, GetCachedEvents and session changes read. Framework services come from
 * CoreInitializationData and may be null, so the methods that use them check first or rely on the
 * checks in SetEvents.
 */
#include "events/water_sort/module/WaterSortController.h"

#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "events/framework/common/CommonEventPackagesRemoval.h"
#include "events/framework/common/EventKitConfiguredEvents.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/packages/SubControllerPackages.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/features/WaterSortFeatureAnyLevels.h"
#include "events/water_sort/features/WaterSortFeatureDeeplink.h"
#include "events/water_sort/features/WaterSortFeatureNotifications.h"
#include "events/water_sort/module/WaterSortConstants.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

// Members are built in the order the header declares them: _initializationData comes first because
// the others read it once the parameter has been moved from, and _commonData comes before _events,
// which takes it. The lambdas only capture this here and touch other members when called.
// _collectionModified is declared last, so it is destroyed before the collections its callback
// uses.
WaterSortController::WaterSortController(WaterSortControllerInitializationData initializationData)
    : _initializationData(std::move(initializationData)),
      _advertise(_initializationData.Adverts, _initializationData.ConfigController,
                 _initializationData.AdvertSettings),
      _events(
          _commonData, [this](const auto& config, auto meta) { return MakeEvent(config, std::move(meta)); },
          [this](const auto& meta) { TerminateEvent(meta); }),
      _levels(
          [this](std::uint32_t eventId) -> IWaterSortEvent* {
              for (const auto& ev : _processor.Events()) {
                  if (ev && ev->EventId() == eventId) {
                      return ev.get();
                  }
              }
              return nullptr;
          },
          [this](std::uint32_t type, std::uint32_t id,
                 std::uint32_t hash) -> std::optional<Core::LevelPackBytes> {
              // Looked up on each request rather than captured, because the framework's packages
              // are not there yet at construction. Without them the level simply has no bytes.
              const Core::SubControllerPackages* packages = CoreInitializationData().Packages;
              return packages ? packages->GetCvrResourceBytes(type, id, hash) : std::nullopt;
          }),
      _sounds(_initializationData.Sounds ? _initializationData.Sounds : WaterSortPlaybackSounds()),
      _rewarded(_initializationData.Rewarded) {
    _sounds.Initialize(_initializationData.ClickSoundId);
    // The processor gets the whole list each time, so a removed event disappears from it in the
    // same way as a new one appears.
    _collectionModified =
        _events.OnEventCollectionModified().Subscribe([this] { _processor.Replace(_events.Events()); });
}

std::string WaterSortController::EventTypeName() const {
    return std::string(WaterSortConstants::EventTypeName);
}

std::uint32_t WaterSortController::EventTypeId() const {
    return WaterSortConstants::EventTypeId;
}

std::string WaterSortController::Version() const {
    return std::string(WaterSortConstants::ModuleVersion);
}

std::string WaterSortController::ModuleDirectory() const {
    return std::string(WaterSortConstants::ModuleDirectory);
}

// A refused call stores nothing, so the events have to be set again once the module is ready. The
// null checks also cover MakeEvent, which dereferences the packages, bundles and timers without
// checking them itself.
void WaterSortController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    // The framework hands its timers in Initialize; without them no event waits.
    if (!IsEnabled() || !Packages() || !Bundles() || !CoreInitializationData().Timers) {
        return;
    }
    _events.SetEvents(Core::EventKitConfigs(events));
}

std::shared_ptr<WaterSortEvent>
WaterSortController::MakeEvent(const Core::Records::MasterConfigEvent& config,
                               std::shared_ptr<WaterSortEventMetaDataModel> meta) {
    // The dependencies are filled by position, so this list must keep the order of the fields in
    // WaterSortEvent::Deps. The callbacks hold a bare this, so the controller must outlive any
    // event that may still call them. Popups and the segment are asked for at the time of the
    // call, so popups set after the event was made are still found.
    const Core::EventInitializationData& core = CoreInitializationData();
    Core::ICommonEventBundles& bundles = *Bundles();
    IWaterSortEventRegistrations& registrations =
        _initializationData.Registrations ? *_initializationData.Registrations : _quietRegistrations;
    WaterSortEvent::Deps deps{
        FilesProvider(),
        *Packages(),
        bundles,
        registrations,
        core.Awards,
        *core.Timers,
        [this] { _commonData.SaveCommon(); },
        [this] { _commonData.SaveFinished(); },
        [this](const auto& record) { _commonData.LightFinishEvent(record); },
        [this] { return GetSegment(); },
        {},
        [this](std::uint32_t id, std::uint32_t segment) { _events.InvokeLaunched(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _events.InvokeFinished(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _events.InvokeLevelsValidated(id, segment); },
        [this](WaterSortEvent& event) { DropEvent(event.EventId()); },
        [this] { return Popups(); }};
    // Set only when the framework handed start conditions. The lambda keeps the raw pointer, so
    // the conditions must live as long as the event.
    if (const Core::SubControllerStartConditions* conditions = core.StartConditions) {
        deps.StartConditions = [conditions](const WaterSortEvent::ConditionsMap& map) {
            return conditions->GetConditions(&map, WaterSortConstants::EventTypeId).List;
        };
    }
    return std::make_shared<WaterSortEvent>(std::move(deps), config, std::move(meta));
}

bool WaterSortController::OpenEventScreen(IWaterSortEvent& event, const std::string& placement) {
    // Two gates stand in a row: the event's own refusal, then the answer of the UI provider. An
    // event without a meta record is refused before the record is dereferenced.
    const WaterSortEventMetaDataModel* meta = event.MetaData();
    // Packages still to come are the screen opener's to wait for.
    constexpr bool FullUiIsTheOpenersToWaitFor = true;
    if (!meta || WaterSortScreenRefusal(*meta, event.IsTerminated(), FullUiIsTheOpenersToWaitFor)) {
        return false;
    }
    return ProviderUi().OpenEventScreen(event.EventId(), placement);
}

void WaterSortController::InvokeRequestLevelStart(const IWaterSortEvent& event,
                                                  std::optional<ScreenRect> playButton) {
    EventPlayRequest request;
    request.EventType = WaterSortConstants::EventTypeId;
    request.EventId = event.EventId();
    // An event without reports still gets its level request, with the analytics id left at its
    // default.
    if (const WaterSortAnalyticsSource* reports = event.Reports()) {
        request.EventAnalyticsId = reports->AnalyticsMeta().AnalyticsId;
    }
    request.LevelMode = EventLevelMode::Any;
    request.PlayButton = playButton;
    _levels.RequestLevelStart().Invoke(request);
}

void WaterSortController::DropEvent(std::uint32_t eventId) {
    // Held by value, so the event stays alive while it is taken out of the collection. An id no
    // longer there ends the call, which makes a second drop harmless.
    auto event = _events.GetEvent(eventId);
    if (!event) {
        return;
    }
    _events.MoveToFullyFinished(event);
    // The body is empty because the capture does the work: the reference is released when the
    // queue destroys the closure. The move leaves no second reference in this function.
    Corvane::Core::GamehostMainThreadDispatcher::EnqueueStatic([last = std::move(event)] {});
}

std::vector<std::uint32_t> WaterSortController::GetCachedEvents() {
    std::vector<std::uint32_t> ids;
    ids.reserve(_processor.Events().size());
    for (const auto& event : _processor.Events()) {
        // With event 7 in Idle and event 8 in Active, the result is {8}.
        if (event->GeneralState() != WaterSortGeneralState::Idle) {
            ids.push_back(event->EventId());
        }
    }
    return ids;
}

void WaterSortController::OnSessionStateChanged(Platform::VaneSessionState state) {
    // Other session states leave the flags alone, so a banner already reported is not reported
    // again because of them.
    if (state != Platform::VaneSessionState::started) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

std::uint8_t WaterSortController::GetSegment() const {
    Core::SubControllerClient* client = CoreInitializationData().Client;
    // The parameter is narrowed to eight bits, so values from 0 to 255 pass unchanged. A result of
    // 0 can mean either segment 0 or no client yet.
    return client
               ? static_cast<std::uint8_t>(client->GetSegmentationParameter(WaterSortConstants::EventTypeId))
               : 0;
}

// Needs a non-null meta, as its packages data is read after the common data has handled the
// record.
void WaterSortController::TerminateEvent(const std::shared_ptr<WaterSortEventMetaDataModel>& meta) {
    _commonData.TerminateEvent(meta);
    Core::RemoveEventPackages(Packages(), meta->PackagesData.get());
}

bool WaterSortController::CheckIsEnabled() {
    // The default is turned into the switch's own number, so a missing remote value compares like
    // a real one: false gives 0, which is not 1, and the module stays off.
    const std::int32_t byDefault = _initializationData.IsEnabledByDefault ? 1 : 0;
    return _initializationData.ConfigController.GetConfigValue(WaterSortConstants::EnabledSwitch,
                                                               byDefault) == 1;
}

bool WaterSortController::OnInitialize() {
    // Comes first because the features below are given _commonData and TerminateEvents works on
    // it. The result is not a success flag: it passes on whether the common data asks for the
    // config to be cleared.
    const bool needClearConfig = _commonData.Initialize(FilesProvider());
    AddFeature<Core::IEventTypeFeatureAnyLevels>(std::make_shared<WaterSortFeatureAnyLevels>(
        _processor, _commonData, _initializationData.CountedGameModes));
    if (_winScreenWidgets) {
        AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(_winScreenWidgets);
    }
    // Deeplinks go through OpenEventScreen, so they meet the same refusals as any other caller of
    // it.
    AddFeature<Core::IEventTypeFeatureDeeplink>(std::make_shared<WaterSortFeatureDeeplink>(
        _processor, [this](IWaterSortEvent& event, const std::string& placement) {
            return OpenEventScreen(event, placement);
        }));
    AddFeature<Core::IEventTypeFeatureNotifications>(std::make_shared<WaterSortFeatureNotifications>(
        _processor, [this] { return IsEnabled(); },
        [this](std::uint32_t eventId, std::string_view titleKey, std::string_view textKey) {
            return NotificationTexts(eventId, titleKey, textKey);
        }));
    // Events taken out of play last session are finished for good now; a
    // downloaded update is removed as an update, or it would stay on disk.
    const auto trash = _commonData.TerminateEvents();
    Core::RemoveEventPackages(Packages(), trash.Current, trash.Update);
    return needClearConfig;
}

std::pair<std::string, std::string> WaterSortController::NotificationTexts(std::uint32_t eventId,
                                                                           std::string_view titleKey,
                                                                           std::string_view textKey) const {
    Core::SubControllerLocalization* texts = CoreInitializationData().Localization;
    if (!texts) {
        return {};
    }
    // Plain texts: no right-to-left fix and no general fallback in a reminder.
    const auto id = WaterSortConstants::EventTypeId;
    // Each half falls back on its own: a missing title key gives an empty title beside a
    // translated text, never the key itself.
    return {texts->GetTranslation(titleKey, id, eventId, false, false).value_or(""),
            texts->GetTranslation(textKey, id, eventId, false, false).value_or("")};
}

// The game's bundles and the framework's packages are both offered on every call, since the latter
// arrive only with Initialize. The result can therefore be null early and valid later, and should
// not be cached from before then.
Core::ICommonEventBundles* WaterSortController::Bundles() {
    return _bundles.Get(_initializationData.Bundles, CoreInitializationData().Packages);
}

// Chosen separately from Bundles, so the game may hand its own package store and still use the
// framework's bundles, or the reverse.
Core::ICommonEventPackages* WaterSortController::Packages() {
    return _packagesDoor.Get(_initializationData.Packages, CoreInitializationData().Packages);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
