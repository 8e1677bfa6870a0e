#include "events/holiday/module/EventPreparationController.h"

#include "core/log/Logging.h"
#include "events/framework/controller/SubControllerClient.h"
#include "events/framework/controller/SubControllerPackages.h"
#include "events/holiday/levels/SubControllerLevels.h"
#include "events/holiday/packages/SubControllerPackageAssets.h"
#include "events/holiday/processor/SubControllerProcessor.h"
#include "l10n/sound/SoundModels.h"
#include "platform/api/IConfigController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using PackageType = Core::Records::EventPackageType;

// A package's sound set: {"Priority": n, "Sounds": [{"Id": "...", "MaxCountSameTime": n}, ...]}.
// The clips stay in the package; a set that is not an object holds nothing.
std::shared_ptr<const Sound::ISoundEngineSettings> SoundSet(const nlohmann::json& json) {
    std::vector<Sound::SoundModel> models;
    std::uint8_t priority = 0;
    if (json.is_object()) {
        if (const auto p = json.find("Priority"); p != json.end() && p->is_number_unsigned()) {
            priority = static_cast<std::uint8_t>(std::min<std::uint64_t>(p->get<std::uint64_t>(), 255));
        }
        if (const auto sounds = json.find("Sounds"); sounds != json.end() && sounds->is_array()) {
            for (const auto& sound : *sounds) {
                if (sound.is_object() && sound.contains("Id") && sound["Id"].is_string()) {
                    Sound::SoundModel model;
                    model.Id = sound["Id"].get<std::string>();
                    model.MaxCountSameTime = sound.value("MaxCountSameTime", 0.0F);
                    models.push_back(std::move(model));
                }
            }
        }
    }
    return std::make_shared<const Sound::SoundEngineSettingsDynamic>(std::move(models),
                                                                    std::vector<Sound::MusicPlaylist>{}, priority);
}

} // namespace

EventPreparationController::EventPreparationController(EventPreparationControllerInitializationData initializationData)
    : _initializationData(std::move(initializationData)),
      _saved(_initializationData.LocalStorage, _initializationData.AppController.SessionStateChanged()),
      _sounds(_initializationData.Sounds ? _initializationData.Sounds : Core::PlaybackSounds()),
      _playback(_initializationData.Sounds ? _initializationData.Sounds : Core::PlaybackSounds()) {}

EventPreparationController::~EventPreparationController() {
    _subscriptions.clear();
    _providers.Detach();
    _levels.reset();
    _processor.reset();
}

std::string EventPreparationController::Version() const {
    return SubControllerProcessor::ModuleVersion;
}

bool EventPreparationController::CheckIsEnabled() {
    const std::int32_t byDefault = _initializationData.IsEnabledDefaultValue ? 1 : 0;
    return _initializationData.ConfigController.GetConfigValue(EnableKey, byDefault) == 1;
}

bool EventPreparationController::OnInitialize() {
    const Core::EventInitializationData& core = CoreInitializationData();
    if (const auto error = _initializationData.Settings.DataError()) {
        Log::Write(Log::LogType::Error, "holiday: settings: " + *error);
    }
    Core::ICommonEventPackages* packages = Packages();
    if (!packages || !core.Timers || !Assets()) {
        // Nothing to run events on (a framework without packages or timers).
        Log::Write(Log::LogType::Warning, "holiday: no packages or timers from the framework, no event runs");
        return false;
    }
    _processor = std::make_unique<SubControllerProcessor>(SubControllerProcessor::Deps{
        _saved, *packages, [this](IHolidayEventTrackers& trackers) { return EventDeps(trackers); }, *core.Timers,
        // The module's widgets come with its screens: none to drop yet.
        [](std::uint32_t) {}});
    _levels = std::make_unique<SubControllerLevels>(
        *_processor, [this](std::uint32_t type, std::uint32_t id, std::uint32_t hash) -> std::optional<Core::LevelPackBytes> {
            Core::SubControllerPackages* framework = CoreInitializationData().Packages;
            if (!framework) {
                return std::nullopt;
            }
            return framework->GetCvrResourceBytes(type, id, hash);
        });
    _providers.Attach(*_processor, *_levels);
    AddFeature<Core::IEventTypeFeatureAnyLevels>(
        std::make_shared<PreparationEventFeatureAnyLevels>(*_processor, _initializationData.GameModesAnyLevels));
    AddFeature<Core::IEventTypeFeatureScorePoints>(
        std::make_shared<PreparationEventFeatureScorePoints>(*_processor, _initializationData.GameModesScorePoints));
    _subscriptions.push_back(_initializationData.AppController.SessionStateChanged().Subscribe(
        [this](Platform::VaneSessionState state) { _processor->OnSessionStateChanged(state); }));
    if (core.Client) {
        _subscriptions.push_back(core.Client->ActiveVariantChanged().Subscribe([this] { _processor->OnActiveVariantChanged(); }));
    }
    _processor->Initialize();
    _sounds.Initialize(_initializationData.Settings.IsOverrideClickSoundId ? _initializationData.Settings.OverrideClickSoundId
                                                                           : std::string(ClickSound));
    return _processor->NeedClearResources();
}

PreparationEvent::Deps EventPreparationController::EventDeps(IHolidayEventTrackers& trackers) {
    const Core::EventInitializationData& core = CoreInitializationData();
    Core::SubControllerClient* client = core.Client;
    return PreparationEvent::Deps{
        _saved,
        *Packages(),
        *Assets(),
        _show,
        _windows,
        trackers,
        core.StartConditions,
        core.Awards,
        [client] { return client ? static_cast<std::uint32_t>(client->GetSegmentationParameter(TypeId)) : 0U; },
        [client] { return client ? client->GetActiveVariant(TypeId) : 0U; },
        core.Avatars,
        [this](std::uint32_t id, HolidaySettingsKind kind, PackageType part, const nlohmann::json& settings) {
            RegisterSettings(id, kind, part, settings);
        },
        [this](std::uint32_t id, HolidaySettingsKind kind, PackageType part) { UnregisterSettings(id, kind, part); }};
}

Core::ICommonEventPackages* EventPreparationController::Packages() {
    if (_initializationData.Packages) {
        return _initializationData.Packages;
    }
    if (!_packagesDoor && CoreInitializationData().Packages) {
        _packagesDoor.emplace(*CoreInitializationData().Packages);
    }
    return _packagesDoor ? &*_packagesDoor : nullptr;
}

IHolidayPackageAssets* EventPreparationController::Assets() {
    if (_initializationData.Assets) {
        return _initializationData.Assets;
    }
    if (!_assets && CoreInitializationData().Packages) {
        _assets = std::make_unique<SubControllerPackageAssets>(CoreInitializationData().Packages->BundleReader());
    }
    return _assets.get();
}

void EventPreparationController::SetEvents(const std::optional<Core::ConfiguredEvents>& events) {
    if (!IsEnabled() || !_processor) {
        return;
    }
    std::vector<Core::Records::MasterConfigEvent> configs;
    for (const auto& config : events.value_or(Core::ConfiguredEvents{})) {
        if (config) {
            configs.push_back(*config);
        }
    }
    _processor->SetEvents(configs);
}

std::vector<std::uint32_t> EventPreparationController::GetCachedEvents() {
    return _processor ? _processor->GetCachedEventsIds(PreparationEventState::Active) : std::vector<std::uint32_t>{};
}

void EventPreparationController::OnSessionStateChanged(Platform::VaneSessionState state) {
    if (state != Platform::VaneSessionState::started || !_processor) {
        return;
    }
    for (const auto& event : _processor->Events()) {
        event->BannerAnalytics().ResetSessionFlag();
    }
}

bool EventPreparationController::RequestLevel(std::uint32_t eventId, std::optional<ScreenRect> playButton) {
    PreparationEvent* event = _processor ? _processor->GetEvent(eventId) : nullptr;
    if (!event) {
        return false;
    }
    auto request = event->Progression().PlayRequest(playButton);
    if (!request) {
        return false;
    }
    _levels->RequestLevel(*request);
    return true;
}

void EventPreparationController::RegisterSettings(std::uint32_t eventId, HolidaySettingsKind kind, PackageType part,
                                                  const nlohmann::json& settings) {
    if (kind != HolidaySettingsKind::Sound) {
        // The game has no registry of an event's texts and themes yet.
        return;
    }
    const SoundKey key{eventId, static_cast<std::uint32_t>(part)};
    const auto set = SoundSet(settings);
    std::vector<std::string> ids;
    for (const auto& model : set->SoundsModels()) {
        ids.push_back(model.Id + Core::CommonEventSoundsControllerParted::GetMarker(key));
    }
    _sounds.AddSettings(key, set);
    _soundIds[key] = std::move(ids);
}

void EventPreparationController::UnregisterSettings(std::uint32_t eventId, HolidaySettingsKind kind, PackageType part) {
    if (kind != HolidaySettingsKind::Sound) {
        return;
    }
    const SoundKey key{eventId, static_cast<std::uint32_t>(part)};
    _sounds.RemoveSettings(key);
    _soundIds.erase(key);
}

bool EventPreparationController::HasSound(std::uint32_t eventId, PackageType part, const std::string& id) const {
    const SoundKey key{eventId, static_cast<std::uint32_t>(part)};
    const auto found = _soundIds.find(key);
    return found != _soundIds.end() &&
           std::ranges::find(found->second, id + Core::CommonEventSoundsControllerParted::GetMarker(key)) !=
               found->second.end();
}

void EventPreparationController::PlaySound(std::uint32_t eventId, PackageType part, const std::string& id) const {
    _playback->PlaySound(id + Core::CommonEventSoundsControllerParted::GetMarker({eventId, static_cast<std::uint32_t>(part)}));
}

void EventPreparationController::PlayClickSound(std::uint32_t eventId) const {
    if (_initializationData.Settings.IsOverrideClickSoundId) {
        _playback->PlaySound(_initializationData.Settings.OverrideClickSoundId);
        return;
    }
    PlaySound(eventId, PackageType::Banner, ClickSound);
}

} // namespace Corvane::Tallyrun::Events::Preparation
