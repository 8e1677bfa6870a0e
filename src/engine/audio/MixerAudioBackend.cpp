/*
 * Plays voices on SDL mixer channels. Play starts a voice at once when it is due; otherwise the
 * voice waits without a chunk until Update reaches its start time. Starting converts the clip to
 * the device's format, wraps the samples in a chunk and takes a channel. The mixer reuses
 * channels, so a channel belongs to a voice just while it still holds that voice's chunk, and the
 * code compares the two before it halts a channel or counts it as playing. Update has to keep
 * running, as it starts waiting voices and frees ended ones.
 */
#include "engine/audio/MixerAudioBackend.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

namespace {
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// `clip` resampled for `pitch` into the device's format.
std::vector<std::uint8_t> Convert(const AudioClip& clip, float pitch) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // Pitch is applied by misstating the source rate: a 44100 Hz clip at pitch 2 is declared as
    // 88200 Hz, so a 44100 Hz device gets half the samples and is done in half the time. The floor
    // of 1 keeps the rate positive.
    const int from =
        std::max(1, static_cast<int>(std::lround(static_cast<double>(clip.frequency()) * pitch)));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.channels()), from,
                                                 format, static_cast<Uint8>(channels), frequency);
    std::vector<std::uint8_t> out;
    if (!stream) {
        return out;
    }
    const auto& data = clip.data();
    // The flush pushes out the tail the resampler still holds; without it the end of the clip
    // would be missing.
    if (SDL_AudioStreamPut(stream, data.data(), static_cast<int>(data.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        out.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}
} // namespace

Base::Result<std::unique_ptr<MixerAudioBackend>, SoundDeviceFailure> MixerAudioBackend::Open() {
    auto opened = SoundDevice::Open();
    if (!opened) {
        return opened.Error();
    }
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(opened).Value()));
}

bool MixerAudioBackend::InstallWhereADeviceOpens() {
    auto mixer = Open();
    if (!mixer) {
        return false;
    }
    AudioBackend::Install(std::move(mixer).Value());
    return true;
}

MixerAudioBackend::~MixerAudioBackend() {
    for (auto& v : _voices) {
        Release(*v);
    }
}

MixerAudioBackend::Voice* MixerAudioBackend::Find(int id) {
    auto it = std::find_if(_voices.begin(), _voices.end(), [id](const auto& v) { return v->id == id; });
    return it == _voices.end() ? nullptr : it->get();
}

void MixerAudioBackend::Release(Voice& v) {
    // An ended voice's channel may already play another voice's chunk, and halting it unchecked
    // would cut that one off.
    if (v.channel >= 0 && Mix_GetChunk(v.channel) == v.chunk) {
        Mix_HaltChannel(v.channel);
    }
    if (v.chunk) {
        Mix_FreeChunk(v.chunk);
        v.chunk = nullptr;
    }
    v.channel = -1;
}

bool MixerAudioBackend::Start(Voice& v) {
    v.pcm = Convert(*v.clip, v.pitch);
    if (v.pcm.empty()) {
        return false;
    }
    // The chunk points into pcm without copying it, so pcm must stay as it is until the chunk is
    // freed.
    v.chunk = Mix_QuickLoad_RAW(v.pcm.data(), static_cast<Uint32>(v.pcm.size()));
    if (!v.chunk) {
        return false;
    }
    int channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
    if (channel < 0) {
        // Passing -1 just asks for the count, so 32 busy channels become 64 before the second try.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
    }
    if (channel < 0) {
        Mix_FreeChunk(v.chunk);
        v.chunk = nullptr;
        return false;
    }
    v.channel = channel;
    // A channel keeps the volume of its last use, so it is set at each start.
    Mix_Volume(channel, MixVolume(v.volume));
    if (v.paused) {
        Mix_Pause(channel);
    }
    return true;
}

int MixerAudioBackend::Play(std::shared_ptr<const AudioClip> clip, bool loop, float pitch, float volume,
                            double startAt) {
    if (!clip || clip->length() <= 0) {
        return -1;
    }
    auto v = std::make_unique<Voice>();
    v->id = ++_lastId;
    v->clip = std::move(clip);
    v->loop = loop;
    v->pitch = pitch;
    v->volume = volume;
    v->startAt = startAt;
    // A failed Start leaves no chunk behind, so the voice can simply be dropped; its id is used
    // up.
    if (startAt <= AudioBackend::Now() && !Start(*v)) {
        return -1;
    }
    _voices.push_back(std::move(v));
    return _lastId;
}

void MixerAudioBackend::Stop(int voice) {
    if (Voice* v = Find(voice)) {
        Release(*v);
        std::erase_if(_voices, [voice](const auto& x) { return x->id == voice; });
    }
}

void MixerAudioBackend::SetPaused(int voice, bool paused) {
    Voice* v = Find(voice);
    // Repeating a pause must not move pausedAt, or part of the pause would count as played.
    // Started at 10, paused at 12 and resumed at 15, a voice gets startAt 13 and still reads 2
    // seconds at pitch 1.
    if (!v || v->paused == paused) {
        return;
    }
    const double now = AudioBackend::Now();
    if (paused) {
        v->pausedAt = now;
    } else {
        v->startAt += now - v->pausedAt; // the pause does not count as played
    }
    v->paused = paused;
    if (v->channel >= 0) {
        paused ? Mix_Pause(v->channel) : Mix_Resume(v->channel);
    }
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
        if (v->channel >= 0) {
            Mix_Volume(v->channel, MixVolume(volume));
        }
    }
}

void MixerAudioBackend::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) {
        v->pitch = pitch;
    }
}

void MixerAudioBackend::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) {
        v->loop = loop;
    }
}

bool MixerAudioBackend::IsPlaying(int voice) {
    Voice* v = Find(voice);
    if (!v) {
        return false;
    }
    if (!v->chunk) {
        return true; // waiting for its start
    }
    // Mix_Playing also counts a paused channel, so a paused voice is not taken for an ended one.
    return Mix_Playing(v->channel) && Mix_GetChunk(v->channel) == v->chunk;
}

float MixerAudioBackend::Time(int voice) {
    Voice* v = Find(voice);
    if (!v || !v->chunk) {
        return 0;
    }
    const double now = v->paused ? v->pausedAt : AudioBackend::Now();
    // Started at 10 with pitch 2, a voice at 13 has played 6 seconds: a 4-second clip reads 2 when
    // it loops and 4 when it does not.
    const double played = std::max(0.0, now - v->startAt) * v->pitch;
    const double length = v->clip->length();
    return static_cast<float>(v->loop ? std::fmod(played, length) : std::min(played, length));
}

void MixerAudioBackend::Update(double now) {
    for (auto& v : _voices) {
        if (!v->chunk && now >= v->startAt && !Start(*v)) {
            v->startAt = -1; // cannot play: ends now
        }
    }
    std::erase_if(_voices, [](const std::unique_ptr<Voice>& v) {
        const bool ended = v->startAt < 0 ||
                           (v->chunk && !(Mix_Playing(v->channel) && Mix_GetChunk(v->channel) == v->chunk));
        if (ended) {
            Release(*v);
        }
        return ended;
    });
}

} // namespace Corvane::Engine
