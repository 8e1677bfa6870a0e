/*
 * Builds the event module from the host's data, connects its parts and passes outside calls on to
 * them. The constructor makes the saved data, the providers and the optional screens; OnInitialize
 * then makes the processor, which manages the events, and the levels controller on top of it.
 * Until that succeeds there is no processor, and the calls that need one return empty results or
 * do nothing. Settings from event packages come in through callbacks given to the events and are
 * registered as texts, themes or sounds under the event id and package part.
 */
#include "events/holiday/module/EventPreparationController.h"

#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "core/log/Logging.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/common/EventKitConfiguredEvents.h"
#include "events/framework/common/ICommonEventPackages.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/packages/SubControllerPackages.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/levels/SubControllerLevels.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "events/holiday/module/HolidayTexts.h"
#include "events/holiday/module/HolidayThemes.h"
#include "events/holiday/module/IHolidayScreens.h"
#include "events/holiday/module/PreparationEventFeatureNotifications.h"
#include "events/holiday/module/PreparationProviders.h"
#include "events/holiday/module/SubControllerDeepLink.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/packages/IHolidayShowRequests.h"
#include "events/holiday/packages/SubControllerPackageAssets.h"
#include "l10n/sound/SoundModels.h"
#include "session/api/platform/IConfigController.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using PackageType = Core::Records::EventPackageType;

// A package's sound set: {"Priority": n, "Sounds": [{"Id": "...", "MaxCountSameTime": n}, ...]}.
// The clips stay in the package; a set that is not an object holds nothing.
std::shared_ptr<const Sound::ISoundEngineSettings> SoundSet(const nlohmann::json& json) {
    std::vector<Sound::SoundModel> models;
    std::uint8_t priority = 0;
    if (json.is_object()) {
        // A negative, fractional or non-numeric priority is passed over and the 0 from above
        // stays.
        if (const auto p = json.find("Priority"); p != json.end() && p->is_number_unsigned()) {
            // Limited before the cast: 300 becomes 255, where a bare cast to eight bits would give
            // 44.
            priority = static_cast<std::uint8_t>(std::min<std::uint64_t>(p->get<std::uint64_t>(), 255));
        }
        if (const auto sounds = json.find("Sounds"); sounds != json.end() && sounds->is_array()) {
            for (const auto& sound : *sounds) {
                // An entry without a string Id is skipped, and the rest of the list is still read.
                if (sound.is_object() && sound.contains("Id") && sound["Id"].is_string()) {
                    Sound::SoundModel model;
                    model.Id = sound["Id"].get<std::string>();
                    // A missing count becomes 0.
                    model.MaxCountSameTime = sound.value("MaxCountSameTime", 0.0F);
                    models.push_back(std::move(model));
                }
            }
        }
    }
    // Returned even when no sound was read, so the caller gets a set to walk through and not a
    // null pointer.
    return std::make_shared<const Sound::SoundEngineSettingsDynamic>(
        std::move(models), std::vector<Sound::MusicPlaylist>{}, priority);
}

using SoundKey = std::pair<std::uint32_t, std::uint32_t>;

} // namespace

// Holds what the controller owns. Members are destroyed in reverse order of declaration, so Saved,
// which is handed to the processor and the events, has to stay ahead of them.
struct EventPreparationController::Parts {
    // Members are initialized in declaration order, so Sounds copies the pointer before Playback
    // moves it away. Declaring Playback first would leave Sounds with a null pointer.
    Parts(const EventPreparationControllerInitializationData& data,
          std::shared_ptr<Core::IEventSounds> playback)
        : Saved(data.LocalStorage, data.AppController.SessionStateChanged()), Sounds(playback),
          Playback(std::move(playback)) {}

    PreparationEvent::Deps EventDeps(EventPreparationController& controller, IHolidayEventTrackers& trackers);
    void RegisterSettings(const Core::EventInitializationData& core, std::uint32_t eventId,
                          HolidaySettingsKind kind, PackageType part, const nlohmann::json& settings);
    void UnregisterSettings(const Core::EventInitializationData& core, std::uint32_t eventId,
                            HolidaySettingsKind kind, PackageType part);

    HolidaySavedData Saved;
    PreparationProviders Providers;
    HolidayNoShowRequests NoShow;
    HolidayNoWindows NoWindows;
    // The screens, when the host made some; nothing shows otherwise.
    std::unique_ptr<IHolidayScreens> Screens;
    IHolidayShowRequests& Show() { return Screens ? static_cast<IHolidayShowRequests&>(*Screens) : NoShow; }
    IHolidayWindows& Windows() { return Screens ? static_cast<IHolidayWindows&>(*Screens) : NoWindows; }
    Core::CommonEventSoundsControllerParted Sounds;
    std::shared_ptr<Core::IEventSounds> Playback;
    // Ids of each registered set, marked.
    std::map<SoundKey, std::vector<std::string>> SoundIds;
    // Filled by Packages() on first need, and left empty when the host brings its own packages.
    std::optional<Core::SubControllerPackagesDoor> PackagesDoor;
    std::unique_ptr<IHolidayPackageAssets> PackageAssets;
    std::unique_ptr<SubControllerProcessor> Processor;
    std::unique_ptr<SubControllerLevels> Levels;
    std::vector<Base::Subscription> Subscriptions;
};

// The parts are built from the stored member, as the parameter has been moved from by then; the
// member must therefore be initialized before _parts. Without sounds from the host, the common
// playback is used.
EventPreparationController::EventPreparationController(
    EventPreparationControllerInitializationData initializationData)
    : _initializationData(std::move(initializationData)),
      _parts(std::make_unique<Parts>(_initializationData, _initializationData.Sounds
                                                              ? _initializationData.Sounds
                                                              : Core::PlaybackSounds())) {
    // The screens receive this controller before OnInitialize has run, so Processor() still
    // returns null while they are being made.
    if (_initializationData.MakeScreens) {
        _parts->Screens = _initializationData.MakeScreens(*this);
        _parts->Providers.SetScreens(_parts->Screens.get());
    }
}

EventPreparationController::~EventPreparationController() {
    // The order matters. Subscriptions go first, because their callbacks use the processor without
    // a check. The providers let go of the processor and levels before those are destroyed, and
    // the levels go before the processor they were built on. The screens go last, since events
    // hold references to them, and the providers' pointer is cleared just before.
    _parts->Subscriptions.clear();
    _parts->Providers.Detach();
    _parts->Levels.reset();
    _parts->Processor.reset();
    _parts->Providers.SetScreens(nullptr);
    _parts->Screens.reset();
}

std::string EventPreparationController::ModuleDirectory() const {
    return HolidaySavedData::ModuleFolder;
}
// This and the next three getters return the same object under different interfaces. It is created
// with the controller, so the references can be taken before OnInitialize.
Core::IEventTypeProviderBanner& EventPreparationController::ProviderBanner() {
    return _parts->Providers;
}
Core::IEventTypeProviderUi& EventPreparationController::ProviderUi() {
    return _parts->Providers;
}
Core::IEventTypeProviderLevels& EventPreparationController::ProviderLevels() {
    return _parts->Providers;
}
Core::IEventTypeProviderEventsStates& EventPreparationController::ProviderEventsStates() {
    return _parts->Providers;
}
// Null until OnInitialize has got past its checks, so callers have to test it.
SubControllerProcessor* EventPreparationController::Processor() {
    return _parts->Processor.get();
}
IHolidayScreens* EventPreparationController::Screens() {
    return _parts->Screens.get();
}

std::string EventPreparationController::Version() const {
    return SubControllerProcessor::ModuleVersion;
}

bool EventPreparationController::CheckIsEnabled() {
    const std::int32_t byDefault = _initializationData.IsEnabledDefaultValue ? 1 : 0;
    // The value must be exactly 1: 0, 2 and -1 all leave the module disabled.
    return _initializationData.ConfigController.GetConfigValue(EnableKey, byDefault) == 1;
}

// Creates the processor and what depends on it, then starts it. The result tells whether the
// processor wants resources cleared, not whether initialization worked: false is also returned
// when there is nothing to run on.
bool EventPreparationController::OnInitialize() {
    const Core::EventInitializationData& core = CoreInitializationData();
    // A settings error is logged and does not stop the start.
    if (const auto error = _initializationData.Settings.DataError()) {
        Log::Write(Log::LogType::Error, "holiday: settings: " + *error);
    }
    Core::ICommonEventPackages* packages = Packages();
    // These checks come before the processor is made, which lets EventDeps dereference Packages()
    // and Assets() without testing them.
    if (!packages || !core.Timers || !Assets()) {
        // Nothing to run events on (a framework without packages or timers).
        Log::Write(Log::LogType::Warning, "holiday: no packages or timers from the framework, no event runs");
        return false;
    }
    Parts& parts = *_parts;
    parts.Processor = std::make_unique<SubControllerProcessor>(SubControllerProcessor::Deps{
        parts.Saved, *packages,
        [this](IHolidayEventTrackers& trackers) { return _parts->EventDeps(*this, trackers); }, *core.Timers,
        [this](std::uint32_t id) {
            // The screens are optional, and this callback looks them up at the time of the call.
            if (_parts->Screens) {
                _parts->Screens->EventDropped(id);
            }
        }});
    parts.Levels = std::make_unique<SubControllerLevels>(
        *parts.Processor,
        [this](std::uint32_t type, std::uint32_t id,
               std::uint32_t hash) -> std::optional<Core::LevelPackBytes> {
            // Looked up again for each request. With host packages alone there may be no framework
            // packages, and then no level bytes are returned.
            Core::SubControllerPackages* framework = CoreInitializationData().Packages;
            if (!framework) {
                return std::nullopt;
            }
            return framework->GetCvrResourceBytes(type, id, hash);
        });
    // Needs both objects to exist. The destructor undoes this with Detach() before it destroys
    // them.
    parts.Providers.Attach(*parts.Processor, *parts.Levels);
    AddFeature<Core::IEventTypeFeatureNotifications>(std::make_shared<PreparationEventFeatureNotifications>(
        *parts.Processor, [this] { return CoreInitializationData().Localization; }));
    AddFeature<Core::IEventTypeFeatureDeeplink>(
        std::make_shared<SubControllerDeepLink>(*parts.Processor, ProviderUi()));
    AddFeature<Core::IEventTypeFeatureAnyLevels>(std::make_shared<PreparationEventFeatureAnyLevels>(
        *parts.Processor, _initializationData.GameModesAnyLevels));
    AddFeature<Core::IEventTypeFeatureScorePoints>(std::make_shared<PreparationEventFeatureScorePoints>(
        *parts.Processor, _initializationData.GameModesScorePoints));
    // Registered when the screens supply the widgets; otherwise the module goes without this
    // feature.
    if (auto cards = parts.Screens ? parts.Screens->WinScreenWidgets() : nullptr) {
        AddFeature<Core::IEventTypeFeatureWinScreenWidgets>(std::move(cards));
    }
    // The callback uses the processor unchecked, which holds because the subscription starts after
    // the processor is made and ends before it is destroyed.
    parts.Subscriptions.push_back(_initializationData.AppController.SessionStateChanged().Subscribe(
        [this](Platform::VaneSessionState state) { _parts->Processor->OnSessionStateChanged(state); }));
    if (core.Client) {
        parts.Subscriptions.push_back(core.Client->ActiveVariantChanged().Subscribe(
            [this] { _parts->Processor->OnActiveVariantChanged(); }));
    }
    // Runs after the providers, features and subscriptions are in place, so that whatever it sets
    // off finds them connected.
    parts.Processor->Initialize();
    // The override and ClickSound are chosen by the same setting as in PlayClickSound, so the two
    // places have to agree.
    parts.Sounds.Initialize(_initializationData.Settings.IsOverrideClickSoundId
                                ? _initializationData.Settings.OverrideClickSoundId
                                : std::string(ClickSound));
    // Asked after Initialize(), so the answer reflects what the processor did there.
    return parts.Processor->NeedClearResources();
}

// Collects what one event needs to work. The processor calls it through the callback set up in
// OnInitialize and passes the trackers in.
PreparationEvent::Deps EventPreparationController::Parts::EventDeps(EventPreparationController& controller,
                                                                    IHolidayEventTrackers& trackers) {
    const Core::EventInitializationData& core = controller.CoreInitializationData();
    Core::SubControllerClient* client = core.Client;
    return PreparationEvent::Deps{
        Saved,
        *controller.Packages(),
        *controller.Assets(),
        Show(),
        Windows(),
        trackers,
        core.StartConditions,
        core.Awards,
        [client] {
            // Asked of the client on each call and not fixed when the event is made, so the event
            // gets the current value. Without a client this and the active variant are 0.
            return client ? static_cast<std::uint32_t>(client->GetSegmentationParameter(TypeId)) : 0U;
        },
        [client] { return client ? client->GetActiveVariant(TypeId) : 0U; },
        core.Avatars,
        [this, &core](std::uint32_t id, HolidaySettingsKind kind, PackageType part,
                      const nlohmann::json& settings) { RegisterSettings(core, id, kind, part, settings); },
        [this, &core](std::uint32_t id, HolidaySettingsKind kind, PackageType part) {
            UnregisterSettings(core, id, kind, part);
        },
        controller.Settings().AdditionalAnalyticsForAnyLevelsMode,
        controller.Settings().AdditionalAnalyticsForScorePointsMode};
}

// Packages from the host take precedence over the framework's. The result is null when there are
// neither.
Core::ICommonEventPackages* EventPreparationController::Packages() {
    if (_initializationData.Packages) {
        return _initializationData.Packages;
    }
    // The wrapper is made once and kept, so repeated calls return the same address, which events
    // may hold. If the framework has no packages yet, nothing is stored and the next call tries
    // again.
    if (!_parts->PackagesDoor && CoreInitializationData().Packages) {
        _parts->PackagesDoor.emplace(*CoreInitializationData().Packages);
    }
    return _parts->PackagesDoor ? &*_parts->PackagesDoor : nullptr;
}

IHolidayPackageAssets* EventPreparationController::Assets() {
    if (_initializationData.Assets) {
        return _initializationData.Assets;
    }
    // Chosen separately from Packages(): a host that supplies packages but no assets still needs
    // the framework's packages here, or OnInitialize gives up.
    if (!_parts->PackageAssets && CoreInitializationData().Packages) {
        _parts->PackageAssets =
            std::make_unique<SubControllerPackageAssets>(CoreInitializationData().Packages->BundleReader());
    }
    return _parts->PackageAssets.get();
}

void EventPreparationController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    // Events that come while the module is disabled or has no processor are dropped, not kept for
    // later, so they have to be passed in again.
    if (!IsEnabled() || !_parts->Processor) {
        return;
    }
    _parts->Processor->SetEvents(Core::EventKitConfigs(events));
}

std::vector<std::uint32_t> EventPreparationController::GetCachedEvents() {
    // Asks for the Active state alone; events saved in another state are not requested.
    return _parts->Processor ? _parts->Processor->GetCachedEventsIds(PreparationEventState::Active)
                             : std::vector<std::uint32_t>{};
}

void EventPreparationController::OnSessionStateChanged(Platform::VaneSessionState state) {
    // Acts on the start of a session alone, clearing each event's banner analytics flag. The
    // processor gets session changes through its own subscription, so they are not passed on here.
    if (state != Platform::VaneSessionState::started || !_parts->Processor) {
        return;
    }
    for (const auto& event : _parts->Processor->Events()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

// False means that there is no processor, no such event, or nothing the event can play at the
// moment. True means that the request was handed on, not that the level has started.
bool EventPreparationController::RequestLevel(std::uint32_t eventId, std::optional<ScreenRect> playButton) {
    PreparationEvent* event = _parts->Processor ? _parts->Processor->GetEvent(eventId) : nullptr;
    if (!event) {
        return false;
    }
    auto request = event->Progression().PlayRequest(playButton);
    if (!request) {
        return false;
    }
    // Needs no check of its own, as OnInitialize makes the levels right after the processor.
    _parts->Levels->RequestLevel(*request);
    return true;
}

// Sorts settings by kind. Texts and themes are skipped without an error when the framework lacks
// that service, and a kind that is neither of them is treated as sounds.
void EventPreparationController::Parts::RegisterSettings(const Core::EventInitializationData& core,
                                                         std::uint32_t eventId, HolidaySettingsKind kind,
                                                         PackageType part, const nlohmann::json& settings) {
    if (kind == HolidaySettingsKind::Localization) {
        if (core.Localization) {
            HolidayTexts::Register(*core.Localization, eventId, part, settings);
        }
        return;
    }
    if (kind == HolidaySettingsKind::Themes) {
        // Each package's themes are a part of the event's, looked up by part.
        if (core.Themes) {
            HolidayThemes::Register(*core.Themes, eventId, part, settings.dump());
        }
        return;
    }
    // The event and the part together form the key, so two parts of one event can each have a set,
    // and so can two events with the same part.
    const SoundKey key{eventId, static_cast<std::uint32_t>(part)};
    const auto set = SoundSet(settings);
    std::vector<std::string> ids;
    for (const auto& model : set->SoundsModels()) {
        // Stored with the marker added, because HasSound compares marked ids. Both places must
        // build the string in the same way.
        ids.push_back(model.Id + Core::CommonEventSoundsControllerParted::GetMarker(key));
    }
    Sounds.AddSettings(key, set);
    // Registering the same event and part again replaces the earlier list of ids.
    SoundIds[key] = std::move(ids);
}

// Mirrors RegisterSettings branch by branch, so a kind added there needs its removal here. The
// event id and part must be the ones used to register.
void EventPreparationController::Parts::UnregisterSettings(const Core::EventInitializationData& core,
                                                           std::uint32_t eventId, HolidaySettingsKind kind,
                                                           PackageType part) {
    if (kind == HolidaySettingsKind::Localization) {
        if (core.Localization) {
            HolidayTexts::Unregister(*core.Localization, eventId, part);
        }
        return;
    }
    if (kind == HolidaySettingsKind::Themes) {
        if (core.Themes) {
            HolidayThemes::Unregister(*core.Themes, eventId, part);
        }
        return;
    }
    const SoundKey key{eventId, static_cast<std::uint32_t>(part)};
    Sounds.RemoveSettings(key);
    // After this HasSound returns false for the pair. Erasing a pair that was never registered
    // changes nothing.
    SoundIds.erase(key);
}

// Tells whether the set registered for this event and part contains the id. The caller passes the
// plain id without a marker: a sound "tap" registered for event 7 is found under 7 and its own
// part, but not under event 8 unless that has one too.
bool EventPreparationController::HasSound(std::uint32_t eventId, PackageType part,
                                          const std::string& id) const {
    const SoundKey key{eventId, static_cast<std::uint32_t>(part)};
    const auto found = _parts->SoundIds.find(key);
    return found != _parts->SoundIds.end() &&
           std::ranges::find(found->second, id + Core::CommonEventSoundsControllerParted::GetMarker(key)) !=
               found->second.end();
}

// Adds the marker and plays without looking at the registered ids. A caller that needs to know
// whether the sound exists has to ask HasSound first.
void EventPreparationController::PlaySound(std::uint32_t eventId, PackageType part,
                                           const std::string& id) const {
    _parts->Playback->PlaySound(
        id + Core::CommonEventSoundsControllerParted::GetMarker({eventId, static_cast<std::uint32_t>(part)}));
}

void EventPreparationController::PlayClickSound(std::uint32_t eventId) const {
    if (_initializationData.Settings.IsOverrideClickSoundId) {
        // The override is played without a marker, as it does not belong to an event's package;
        // the event id plays no part in this case.
        _parts->Playback->PlaySound(_initializationData.Settings.OverrideClickSoundId);
        return;
    }
    // The default click is looked up in the event's Banner part.
    PlaySound(eventId, PackageType::Banner, ClickSound);
}

void EventPreparationController::StopAllSounds(std::uint32_t eventId) const {
    if (!_parts) {
        return;
    }
    // Covers the Resources part alone, so a click from the Banner part plays on.
    const std::string marker = Core::CommonEventSoundsControllerParted::GetMarker(
        {eventId, static_cast<std::uint32_t>(PackageType::Resources)});
    // These are plain ids that get the marker in the loop. A sound missing from this list is not
    // stopped, so a new one that should end here has to be added.
    for (const char* id : {"um_ev_preparation_animation", "um_ev_preparation_box_opening",
                           "um_ev_preparation_item_placement"}) {
        _parts->Playback->StopAllSounds(id + marker);
    }
}

// Points into the controller's own parts, so it must not be used after the controller is
// destroyed.
HolidaySavedData* EventPreparationController::SavedData() {
    return _parts ? &_parts->Saved : nullptr;
}

} // namespace Corvane::Tallyrun::Events::Preparation
