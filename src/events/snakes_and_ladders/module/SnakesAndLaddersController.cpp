/*
 * Ties the module to the framework: it answers for the module's identity, passes configured events
 * to the processor, opens event screens and clears away ended events. _commonData holds the saved
 * records and _processor the running events built on them, so ending an event goes through both.
 * OnInitialize has to read the records before anything uses them; it then registers the features
 * and settles events that ended while the game was not running.
 */
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"

#include "core/runtime/CTime.h"
#include "events/framework/common/CommonEventPackagesRemoval.h"
#include "events/framework/common/EventKitConfiguredEvents.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersFeatureAnyLevels.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersFeatureDeeplink.h"
#include "events/snakes_and_ladders/features/SnakesAndLaddersFeatureNotifications.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
constexpr std::string_view OpenPlacement = "g_event_reminder";
} // namespace

// The parameter is moved into _initializationData, and the other members read from there, so that
// member has to be declared before them. The processor's callbacks capture `this`, so the
// controller must stay at one address for as long as the processor can call them.
SnakesAndLaddersController::SnakesAndLaddersController(
    SnakesAndLaddersControllerInitializationData initializationData)
    : _initializationData(std::move(initializationData)),
      _processor(
          _commonData,
          _initializationData.MakeEvent
              ? _initializationData.MakeEvent
              : SubControllerProcessor::EventMaker([this](const auto& config) { return MakeEvent(config); }),
          &SnakesAndLaddersController::Now,
          [this](const SnakesAndLaddersEventMetaData& meta) { TerminateEvent(meta); }),
      _sounds(_initializationData.Sounds ? _initializationData.Sounds : Core::PlaybackSounds()),
      _rewarded(_initializationData.Rewarded) {}

SnakesAndLaddersReminders::Texts SnakesAndLaddersController::Texts() const {
    // The localization is looked up at each call, not when the function is made, so one that
    // appears later is still used. The function captures `this` and must not outlive the
    // controller.
    return [this](std::uint32_t eventId, std::string_view key) -> std::optional<std::string> {
        Core::SubControllerLocalization* texts = Localization();
        return texts ? texts->GetTranslation(key, Constants::Common::EventTypeId, eventId, false, false)
                     : std::nullopt;
    };
}

std::string SnakesAndLaddersController::EventTypeName() const {
    return std::string(Constants::Common::EventTypeName);
}

std::uint32_t SnakesAndLaddersController::EventTypeId() const {
    return Constants::Common::EventTypeId;
}

std::string SnakesAndLaddersController::Version() const {
    return std::string(Constants::Common::Version);
}

std::string SnakesAndLaddersController::ModuleDirectory() const {
    return std::string(Constants::Path::ModuleDirectory);
}

void SnakesAndLaddersController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    // Without a maker handed in, the controller has to be able to build events itself. Otherwise
    // the call is ignored and the processor keeps the events it has.
    if (!IsEnabled() || (!_initializationData.MakeEvent && !CanMakeEvents())) {
        return;
    }
    _processor.SetEvents(Core::EventKitConfigs(events));
}

std::vector<std::uint32_t> SnakesAndLaddersController::GetCachedEvents() {
    std::vector<std::uint32_t> ids;
    for (const auto& event : _processor.Events()) {
        ids.push_back(event->EventId());
    }
    return ids;
}

void SnakesAndLaddersController::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

// 0 is also the answer when there is no client, so a caller cannot tell that case from a real
// segment 0.
std::uint8_t SnakesAndLaddersController::GetSegment() const {
    Core::SubControllerClient* client = CoreInitializationData().Client;
    return client
               ? static_cast<std::uint8_t>(client->GetSegmentationParameter(Constants::Common::EventTypeId))
               : 0;
}

// The path for a single running event. TerminateOrRestartEvents applies the same NeedRestart test
// to the saved records at start.
void SnakesAndLaddersController::TerminateOrRestartEvent(const SubControllerProcessor::InstancePtr& event) {
    if (SnakesAndLaddersEventMetaDataExt::NeedRestart(event->MetaData(), Now())) {
        _processor.RestartEvent(event);
    } else {
        _processor.MoveToFullyFinished(event);
    }
}

void SnakesAndLaddersController::TerminateEvent(const SnakesAndLaddersEventMetaData& meta) {
    // Copied before the record is touched: `meta` may refer to a record that the common data moves
    // while terminating, and the packages are still needed afterwards.
    const auto packages = meta.PackagesData;
    _commonData.TerminateEvent(meta);
    Core::RemoveEventPackages(Packages(), packages.get());
}

ISnakesAndLaddersEvent* SnakesAndLaddersController::TryOpenEventById(std::uint32_t eventId) {
    const auto event = _processor.GetEvent(eventId);
    // The screen is asked for only when the event exists. The pointer returned is not owning: it
    // is good while the processor keeps the event.
    return event && ProviderUi().OpenEventScreen(eventId, std::string(OpenPlacement)) ? event.get() : nullptr;
}

// Goes through the events in the processor's order and stops at the first whose screen opens; null
// when none does.
ISnakesAndLaddersEvent* SnakesAndLaddersController::TryOpenAnyEvent() {
    for (const auto& event : _processor.Events()) {
        if (ProviderUi().OpenEventScreen(event->EventId(), std::string(OpenPlacement))) {
            return event.get();
        }
    }
    return nullptr;
}

bool SnakesAndLaddersController::CheckIsEnabled() {
    return _initializationData.ConfigController.GetConfigValue(Constants::Config::EnableKey,
                                                               Constants::Config::EnableDefaultValue) ==
           Constants::Config::EnabledValue;
}

bool SnakesAndLaddersController::OnInitialize() {
    // First of all, because the clean-up at the end works on the records read here. The result is
    // kept and returned only after that clean-up.
    const bool needClearConfig = _commonData.Initialize(FilesProvider());
    _sounds.Initialize(_initializationData.Settings.ClickSoundId);
    if (Core::SubControllerThemes* themes = CoreInitializationData().Themes) {
        _themes.Initialize(*themes);
    }
    AddFeature<Core::IEventTypeFeatureAnyLevels>(std::make_shared<SnakesAndLaddersFeatureAnyLevels>(*this));
    AddFeature<Core::IEventTypeFeatureDeeplink>(std::make_shared<SnakesAndLaddersFeatureDeeplink>(*this));
    AddFeature<Core::IEventTypeFeatureNotifications>(
        std::make_shared<SnakesAndLaddersFeatureNotifications>(*this));
    // Registered only if the widgets were set before initialization.
    if (_winScreenWidgets) {
        AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(_winScreenWidgets);
    }
    TerminateOrRestartEvents();
    return needClearConfig;
}

void SnakesAndLaddersController::TerminateOrRestartEvents() {
    // Read once, so that all records are judged against the same second.
    const std::uint32_t now = Now();
    const auto result =
        _commonData.TerminateOrRestartEvents([now](const SnakesAndLaddersEventMetaData& meta) {
            return SnakesAndLaddersEventMetaDataExt::NeedRestart(meta, now);
        });
    Core::RemoveEventPackages(Packages(), result.TrashPackages, result.TrashUpdates);
    // A restarted event keeps its id, and its old progress file would be found under the same
    // path. The result of the removal is ignored, so one failure does not stop the others.
    for (const std::uint32_t eventId : result.RestartedEventsIds) {
        (void)FilesProvider().TryRemoveFileSyncable(SnakesAndLaddersEventDataProvider::PathOf(eventId));
    }
}

// The processor gets this same function as its clock, so both compare an event's dates with the
// same time.
std::uint32_t SnakesAndLaddersController::Now() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

Core::ICommonEventPackages* SnakesAndLaddersController::Packages() {
    return _packagesDoor.Get(_initializationData.Packages, CoreInitializationData().Packages);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
