/*
 * Wires the book story module into the events framework: it builds the processor, levels, sounds
 * and variants around shared saved data, a packages door and windows, and answers the framework's
 * calls from them. Part of what they need arrives with the framework's initialization data, so
 * they get callbacks or a door that can be retargeted. OnInitialize fills the gaps the
 * constructor's data left open and starts the processor. SetEvents depends on that step and hands
 * configs to the processor, which calls back into EventDeps for a new event.
 */
#include "events/book_story/module/EventsBookStoryController.h"

#include "core/runtime/Runtime.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/BookStoryFeatures.h"
#include "events/framework/common/EventKitConfiguredEvents.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/packages/SubControllerPackages.h"

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

constexpr const char* EnableKey = "events_book_story_enabled";

} // namespace

// Members are built in the order the header declares them, so _saved, _door and _windows exist
// before the processor takes them. The choices read _data because data has been moved from.
// _windows is a reference and is settled here: Windows wins over Screens, and _noWindows serves
// when both are null.
EventsBookStoryController::EventsBookStoryController(InitializationData data)
    : _data(std::move(data)), _windows(_data.Windows   ? *_data.Windows
                                       : _data.Screens ? static_cast<IBookWindows&>(*_data.Screens)
                                                       : _noWindows),
      _saved(_data.Storage, _data.SessionStateChanged ? *_data.SessionStateChanged : _noSessions),
      _processor({_saved, _door, [this](IBookEventTrackers& trackers) { return EventDeps(trackers); },
                  [this] { return CoreInitializationData().Timers; }, _windows}),
      _levels([this](std::uint32_t id) { return _processor.GetEvent(id); },
              [this] { return _processor.EventList(); },
              [this](std::uint32_t type, std::uint32_t id,
                     std::uint32_t hash) -> std::optional<Core::LevelPackBytes> {
                  // Looked up at each request, because the framework's packages are null until
                  // Initialize has run; without them the answer is no bytes.
                  Core::SubControllerPackages* packages = CoreInitializationData().Packages;
                  return packages ? packages->GetCvrResourceBytes(type, id, hash) : std::nullopt;
              }),
      _sounds(_data.Sounds ? _data.Sounds : Core::PlaybackSounds(), _data.Settings.SoundsSettings),
      _variants([this] {
          std::vector<BalanceController*> controllers;
          for (BookStoryEvent* event : _processor.EventList()) {
              controllers.push_back(&event->Balance());
          }
          return controllers;
      }) {
    // The target may still be null here; OnInitialize can then point the same door at the
    // framework's packages, which reaches whoever already holds the door.
    _door.SetTarget(_data.Packages);
}

EventsBookStoryController::~EventsBookStoryController() = default;

EventsBookStoryController* EventsBookStoryController::Instance() {
    return decltype(_slot)::Current();
}

std::string EventsBookStoryController::EventTypeName() const {
    return std::string(Constants::EventTypeName);
}

std::uint32_t EventsBookStoryController::EventTypeId() const {
    return Constants::EventTypeId;
}

std::string EventsBookStoryController::Version() const {
    return std::string(Constants::ModuleVersion);
}

std::string EventsBookStoryController::ModuleDirectory() const {
    return std::string(Constants::ModuleDirectory);
}

bool EventsBookStoryController::CheckIsEnabled() {
    // Just the value 1 enables the module, so a configured 2 counts as disabled.
    return _data.ConfigController.GetConfigValue(EnableKey, _data.IsEnabledDefaultValue ? 1 : 0) == 1;
}

bool EventsBookStoryController::OnInitialize() {
    AddFeature<Core::IEventTypeFeatureNotifications>(
        std::make_shared<BookFeatureNotifications>(_processor, [this] { return Framework().Localization; }));
    AddFeature<Core::IEventTypeFeatureDeeplink>(
        std::make_shared<BookFeatureDeepLink>(_processor, _data.Screens));
    AddFeature<Core::IEventTypeFeatureAnyLevels>(
        std::make_shared<BookFeatureAnyLevels>(_processor, _data.GameModes));
    auto cards = _data.Screens ? _data.Screens->WinScreenWidgets() : nullptr;
    AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(
        cards ? std::move(cards) : std::make_shared<BookFeatureWinScreenWidgets>());
    const Core::EventInitializationData& core = CoreInitializationData();
    // Packages passed to the constructor take precedence. The optional keeps the wrapper inside
    // the controller, so the pointer given to the door stays valid after this function.
    if (!_data.Packages && core.Packages) {
        _frameworkDoor.emplace(*core.Packages);
        _door.SetTarget(&*_frameworkDoor);
    }
    if (!_data.Assets && core.Packages) {
        _frameworkAssets.emplace(*core.Packages);
    }
    if (core.Client) {
        _variants.Initialize(*core.Client);
    }
    _processor.Initialize();
    // This path passes every state to the processor; the override below is separate and handles
    // started sessions for the banners.
    if (_data.SessionStateChanged) {
        _sessions = _data.SessionStateChanged->Subscribe(
            [this](Platform::VaneSessionState state) { _processor.OnSessionStateChanged(state); });
    }
    _isInitialized = true;
    // The processor resets this flag in its first SetEvents, so it is read here, before configs
    // get through.
    return _processor.NeedClearResources();
}

namespace {
using RegisterSettingsFn = decltype(BookStoryEvent::Deps::RegisterSettings);
using UnregisterSettingsFn = decltype(BookStoryEvent::Deps::UnregisterSettings);
} // namespace

// With no Assets passed in, _frameworkAssets must hold a value here; SetEvents checks that before
// the processor can create an event.
BookStoryEvent::Deps EventsBookStoryController::EventDeps(IBookEventTrackers& trackers) {
    const Core::EventInitializationData& core = CoreInitializationData();
    IBookPackageAssets& assets =
        _data.Assets ? *_data.Assets : static_cast<IBookPackageAssets&>(*_frameworkAssets);
    return BookStoryEvent::Deps{
        _saved,
        _door,
        assets,
        _windows,
        trackers,
        [this](const EventPlayRequest& request) { _levels.RequestLevel(request); },
        core.StartConditions,
        core.Awards,
        core.Rewards,
        core.IsSupportAvatars ? core.Avatars : nullptr,
        [client = core.Client] {
            // The captured client is the one present when the event was created; without one the
            // segment is 0.
            return client
                       ? static_cast<std::uint32_t>(client->GetSegmentationParameter(Constants::EventTypeId))
                       : 0U;
        },
        [client = core.Client] { return client ? client->GetActiveVariant(Constants::EventTypeId) : 0U; },
        _data.Settings.AdditionalAnalyticsForAnyLevelsMode,
        _data.Screens ? RegisterSettingsFn([screens = _data.Screens](std::uint32_t id, BookSettingsKind kind,
                                                                     Core::Records::EventPackageType source,
                                                                     const nlohmann::json& settings) {
            screens->RegisterSettings(id, kind, source, settings);
        })
                      : RegisterSettingsFn{},
        _data.Screens
            ? UnregisterSettingsFn([screens = _data.Screens](std::uint32_t id, BookSettingsKind kind,
                                                             Core::Records::EventPackageType source) {
                  screens->UnregisterSettings(id, kind, source);
              })
            : UnregisterSettingsFn{}};
}

void EventsBookStoryController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    // Configs that come too early are dropped, not stored, so they have to be sent again once the
    // module is ready.
    if (!_isInitialized || !IsEnabled() || (!_data.Assets && !_frameworkAssets)) {
        return;
    }
    _processor.SetEvents(Core::EventKitConfigs(events));
}

void EventsBookStoryController::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started) {
        return;
    }
    for (BookStoryEvent* event : _processor.EventList()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
