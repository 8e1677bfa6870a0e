#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Sound {

enum class AudioCategory : std::uint8_t { Sound = 0, Music = 1 };

// One clip variant of a sound. A play's pitch is drawn uniformly from
// [MinPitch, MaxPitch] when MinPitch < MaxPitch, else it is MinPitch.
struct AudioClipModel {
    std::shared_ptr<Engine::AudioClip> AudioClip;
    float MinPitch = 1;
    float MaxPitch = 1;
    float VolumeFactor = 1;
};

// One sound id; each play picks one of its variants at random. A sound
// without variants never plays.
struct SoundModel {
    std::string Id;
    // The most copies that may play at once; 0 means no limit.
    float MaxCountSameTime = 0;
    std::vector<AudioClipModel> AudioClipModels;
};

struct MusicPlaylist {
    // The playlist's key, and the sound id its clips play under.
    std::string Id;
    bool ShuffleClips = false;
    // Carried, not used.
    bool SavePositionBetweenReloads = false;
    // A playlist without clips never plays.
    std::vector<AudioClipModel> AudioClipModels;
};

enum class SwitchPlaylistsTransitionType { Instant = 0, Crossfade = 1, FadeInFadeOut = 2 };

// A set of sounds and playlists registered together; for equal ids the set
// of higher priority wins.
class ISoundEngineSettings {
public:
    virtual ~ISoundEngineSettings() = default;
    virtual const std::vector<SoundModel>& SoundsModels() const = 0;
    virtual const std::vector<MusicPlaylist>& Playlists() const = 0;
    virtual std::uint8_t Priority() const = 0;
};

// A set made in code.
class SoundEngineSettingsDynamic final : public ISoundEngineSettings {
public:
    SoundEngineSettingsDynamic(std::vector<SoundModel> soundsModels, std::vector<MusicPlaylist> playlists,
                               std::uint8_t priority)
        : _soundModels(std::move(soundsModels)), _playlists(std::move(playlists)), _priority(priority) {}
    const std::vector<SoundModel>& SoundsModels() const override { return _soundModels; }
    const std::vector<MusicPlaylist>& Playlists() const override { return _playlists; }
    std::uint8_t Priority() const override { return _priority; }

private:
    std::vector<SoundModel> _soundModels;
    std::vector<MusicPlaylist> _playlists;
    std::uint8_t _priority;
};

// A shipped set (SoundSettingsAssets), priority 127 unless it says otherwise.
class SoundEngineSettingsScriptable final : public ISoundEngineSettings {
public:
    const std::vector<SoundModel>& SoundsModels() const override { return _soundModels; }
    const std::vector<MusicPlaylist>& Playlists() const override { return _playlists; }
    std::uint8_t Priority() const override { return _priority; }

    std::vector<SoundModel> _soundModels;
    std::vector<MusicPlaylist> _playlists;
    std::uint8_t _priority = 127;
};

} // namespace Corvane::Tallyrun::Sound
