#pragma once

#include "l10n/sound/SoundModels.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The sound engine as the events' sounds use it; PlaybackSounds() is the
// game's PlaybackController.
class IEventSounds {
public:
    virtual ~IEventSounds() = default;
    virtual void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) = 0;
    virtual void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>& settings) = 0;
    // Once, at once, without a callback.
    virtual void PlaySound(const std::string& id) = 0;
    // Every playing copy of `id`; nothing for a module that never stops one.
    virtual void StopAllSounds(const std::string& /*id*/) {}
};
std::shared_ptr<IEventSounds> PlaybackSounds();

// Registers the sound set of each event (or each part of one) under ids
// that carry the event's marker, so two events of a module can hold
// different sounds under one name: "events_snl_step" of event 12 plays as
// "events_snl_step_12". What is registered is a copy with the marked ids;
// the module's set is never changed, so registering it again gives the same
// ids. `Key` is the event id, or (event id, part). Main thread.
template <class Key> class CommonEventSoundsController {
public:
    explicit CommonEventSoundsController(std::shared_ptr<IEventSounds> sounds = PlaybackSounds())
        : _sounds(std::move(sounds)) {}

    void Initialize(std::string clickId) { ClickId = std::move(clickId); }
    // Replaces (and unregisters) what the key held before.
    void AddSettings(const Key& key, const std::shared_ptr<const Sound::ISoundEngineSettings>& settings) {
        RemoveSettings(key);
        if (!settings) {
            return;
        }
        std::vector<Sound::SoundModel> models = settings->SoundsModels();
        const std::string marker = GetMarker(key);
        for (Sound::SoundModel& model : models) {
            model.Id += marker;
        }
        auto marked = std::make_shared<const Sound::SoundEngineSettingsDynamic>(
            std::move(models), settings->Playlists(), settings->Priority());
        _settings[key] = marked;
        _sounds->AddSettings(std::move(marked));
    }
    // Nothing for a key without settings.
    void RemoveSettings(const Key& key) {
        const auto it = _settings.find(key);
        if (it == _settings.end()) {
            return;
        }
        const auto registered = std::move(it->second);
        _settings.erase(it);
        _sounds->RemoveSettings(registered);
    }
    void SoundClick() const { _sounds->PlaySound(ClickId); }
    // The sound `id` as the key registered it.
    void PlaySound(const Key& key, const std::string& id) const { _sounds->PlaySound(id + GetMarker(key)); }

    // "_{event}" or "_{event}_{part}".
    static std::string GetMarker(const Key& key) {
        if constexpr (std::is_same_v<Key, std::uint32_t>) {
            return "_" + std::to_string(key);
        } else {
            return "_" + std::to_string(key.first) + "_" + std::to_string(key.second);
        }
    }

    std::string ClickId;

private:
    std::shared_ptr<IEventSounds> _sounds;
    std::map<Key, std::shared_ptr<const Sound::ISoundEngineSettings>> _settings;
};

// By event id: the base of the newer modules' sounds.
using CommonEventSoundsControllerSimple = CommonEventSoundsController<std::uint32_t>;
// By (event id, part).
using CommonEventSoundsControllerParted =
    CommonEventSoundsController<std::pair<std::uint32_t, std::uint32_t>>;

} // namespace Corvane::Tallyrun::Events::Core
