/*
 * Builds the module from its parts and connects them to the framework. OnInitialize loads the
 * common data, collects the services, registers the features and clears away events terminated
 * earlier. SetEvents then passes the configurations to the processor, which calls back into
 * MakeEvent for each event object it needs and into TerminateEvent to file a record. Events reach
 * the controller through the callbacks placed in their Deps, down to DropEvent, which takes them
 * out of play.
 */
#include "events/croco_quest/module/CrocoQuestController.h"

#include "core/log/Logging.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "events/croco_quest/levels/CrocoQuestFeatureAnyLevels.h"
#include "events/croco_quest/notifications/CrocoQuestFeatureNotifications.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/common/CommonEventPackagesRemoval.h"
#include "events/framework/common/EventKitConfiguredEvents.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/packages/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr std::string_view EnabledSwitch = "events_croco_quest_enabled";

} // namespace

// Members are built in the order the class declares them, so _initializationData must stay ahead
// of _sounds, and _processor ahead of _levels, which keeps a reference to it. The slot is declared
// last, so it is the first member destroyed, while the rest of the controller is still whole.
CrocoQuestController::CrocoQuestController(CrocoQuestControllerInitializationData initializationData)
    : _initializationData(std::move(initializationData)),
      _processor(
          _commonData, [this](const auto& config, auto meta) { return MakeEvent(config, std::move(meta)); },
          [this](const auto& meta) { TerminateEvent(meta); }),
      _levels(_processor), _sounds(_initializationData.Sounds), _slot(*this, false) {}

CrocoQuestController::~CrocoQuestController() = default;

CrocoQuestController* CrocoQuestController::Instance() {
    return decltype(_slot)::Current();
}

std::string CrocoQuestController::EventTypeName() const {
    return "croco-quest";
}

std::string CrocoQuestController::Version() const {
    return std::string(Constants::Module::Version);
}

std::string CrocoQuestController::ModuleDirectory() const {
    return std::string(Constants::Module::Directory);
}

bool CrocoQuestController::CheckIsEnabled() {
    const std::int32_t byDefault = _initializationData.IsEnabledByDefault ? 1 : 0;
    // Only the value 1 enables the module; 0 or 2 both disable it. The default is turned into 1 or
    // 0 so that it passes through the same comparison.
    return _initializationData.ConfigController.GetConfigValue(EnabledSwitch, byDefault) == 1;
}

// The common data must load first, because the cleanup and the welcome flag below work on it. The
// result is what that load reported about clearing the configuration, carried unchanged to the
// end.
bool CrocoQuestController::OnInitialize() {
    const bool needClearConfig = _commonData.Initialize(FilesProvider());
    const Core::EventInitializationData& core = CoreInitializationData();
    if (core.Themes) {
        _themes.Initialize(*core.Themes);
    }
    _sounds.Initialize(_initializationData.Settings.ClickSoundId);
    // Filled by position, so the order must match the fields of CrocoQuestRegistrarServices. The
    // theme controller is offered only if it was initialized above; otherwise events see null.
    _registrarServices = {
        core.Localization, core.Themes ? &_themes : nullptr,       &_sounds,
        core.Ui,           _initializationData.BuildSceneSettings, _initializationData.Assets};
    // Without the packages sub-controller the level reader stays unset, and GetBytesFromLevelPack
    // answers with no bytes.
    if (Core::SubControllerPackages* packages = CoreInitializationData().Packages) {
        _levels.Initialize([packages](std::uint32_t type, std::uint32_t id, std::uint32_t hash) {
            return packages->GetCvrResourceBytes(type, id, hash);
        });
    }
    // The save callback lets the feature store the mark of a late win at once, without knowing the
    // common data.
    AddFeature<Core::IEventTypeFeatureAnyLevels>(std::make_shared<CrocoQuestFeatureAnyLevels>(
        _processor, [this] { _commonData.SaveCommon(); }, _initializationData.CountedGameModes));
    if (_initializationData.WinScreenWidgets) {
        AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(_initializationData.WinScreenWidgets);
    }
    AddFeature<Core::IEventTypeFeatureNotifications>(std::make_shared<CrocoQuestFeatureNotifications>(*this));
    if (_initializationData.Deeplink) {
        AddFeature<Core::IEventTypeFeatureDeeplink>(_initializationData.Deeplink);
    }
    if (_initializationData.ShowPreWinAnimation && _initializationData.PreWinScreenAnimation) {
        AddFeature<Core::IEventTypeFeaturePreWinScreenAnimation>(_initializationData.PreWinScreenAnimation);
    }
    // Events taken out of play last session are filed for good now; a
    // downloaded update is removed as an update, or it would stay on disk.
    const auto trash = _commonData.TerminateEvents();
    Core::RemoveEventPackages(Packages(), trash.Current, trash.Update);
    // The migration request must be made before this point to take effect in this run. If the flag
    // is already stored, nothing is written.
    if (_isWelcomePopupMigration && !_commonData.HasFlag(CrocoQuestCommonFlags::WelcomePopupShown)) {
        _commonData.SetFlag(CrocoQuestCommonFlags::WelcomePopupShown);
        _commonData.SaveCommon();
        _isWelcomePopupMigration = false;
    }
    return needClearConfig;
}

void CrocoQuestController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    // The framework hands its timers in Initialize; without them no event waits.
    if (!IsEnabled() || !Packages() || !Bundles() || !CoreInitializationData().Timers) {
        return;
    }
    _processor.SetEvents(Core::EventKitConfigs(events));
}

std::shared_ptr<CrocoQuestEvent>
CrocoQuestController::MakeEvent(const Core::Records::MasterConfigEvent& config,
                                std::shared_ptr<CrocoQuestEventMetaData> meta) {
    const Core::EventInitializationData& core = CoreInitializationData();
    IRaceRandom& random = RaceRandom();
    // Another positional list: inserting or moving a field in Deps means changing it here too. The
    // empty braces near the middle hold the place of StartConditions, which is set below when the
    // framework has them.
    CrocoQuestEvent::Deps deps{
        FilesProvider(),
        *Packages(),
        *Bundles(),
        _registrarServices,
        _commonData,
        Windows(),
        random,
        *core.Timers,
        core.Awards,
        core.Rewards,
        [this] { return GetSegment(); },
        {},
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeLaunched(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeFinished(id, segment); },
        [this](std::uint32_t id, std::uint32_t segment) { _processor.InvokeLevelsValidated(id, segment); },
        [this](CrocoQuestEvent& event) { _levels.InvokeRequestLevelStart(event); },
        [this](CrocoQuestEvent& event) { DropEvent(event.EventId()); }};
    // The pointer is captured by value, so the callback does not depend on this function's locals.
    // With no conditions controller, the empty function stays in place.
    if (const Core::SubControllerStartConditions* conditions = core.StartConditions) {
        deps.StartConditions = [conditions](const CrocoQuestEvent::ConditionsMap& map) {
            return conditions->GetConditions(&map, Constants::Module::EventTypeId).List;
        };
    }
    return std::make_shared<CrocoQuestEvent>(std::move(deps), config, std::move(meta));
}

void CrocoQuestController::DropEvent(std::uint32_t eventId) {
    // This local reference keeps the event alive after the processor lets go of it. An id that is
    // not held ends the call with no change.
    auto event = _processor.GetEvent(eventId);
    if (!event) {
        return;
    }
    _processor.MoveToFullyFinished(event);
    Windows().RemoveWidget(eventId);
    // The lambda's body is empty on purpose: its capture owns the event, which therefore outlives
    // the member function that asked for the drop.
    Corvane::Core::GamehostMainThreadDispatcher::EnqueueStatic([last = std::move(event)] {});
}

std::vector<std::uint32_t> CrocoQuestController::GetCachedEvents() {
    std::vector<std::uint32_t> ids;
    for (const auto& event : _processor.Events()) {
        ids.push_back(event->EventId());
    }
    return ids;
}

void CrocoQuestController::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

std::pair<bool, bool> CrocoQuestController::TryGetEventPausedState(std::uint32_t eventId) const {
    const auto event = _processor.GetEvent(eventId);
    return event ? std::pair(true, event->IsEventPaused()) : std::pair(false, false);
}

std::uint8_t CrocoQuestController::GetSegment() const {
    Core::SubControllerClient* client = CoreInitializationData().Client;
    // The value is narrowed to eight bits, so only 0 to 255 come through unchanged.
    return client
               ? static_cast<std::uint8_t>(client->GetSegmentationParameter(Constants::Module::EventTypeId))
               : 0;
}

void CrocoQuestController::TerminateEvent(const std::shared_ptr<CrocoQuestEventMetaData>& meta) {
    // The record is filed before its packages are removed. Both steps need meta itself to be
    // non-null, since it is dereferenced without a check.
    _commonData.TerminateEvent(meta);
    Core::RemoveEventPackages(Packages(), meta->PackagesData.get());
}

Core::ICommonEventBundles* CrocoQuestController::Bundles() {
    return _bundles.Get(_initializationData.Bundles, CoreInitializationData().Packages);
}

// Asked anew at each use, because the framework's packages become available only with Initialize.
Core::ICommonEventPackages* CrocoQuestController::Packages() {
    return _packagesDoor.Get(_initializationData.Packages, CoreInitializationData().Packages);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
