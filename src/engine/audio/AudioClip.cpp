/*
 * Turns sound files into clips of interleaved float samples. Load reads the whole file, then takes
 * one of two ways: with a sound device SDL_mixer decodes it, without one SDL parses it as WAV.
 * Both end in FromSamples, which converts to float and fills a new clip through Create and
 * SetData. When a step fails, Load logs the reason and returns an empty clip, so callers need no
 * null check.
 */
#include "engine/audio/AudioClip.h"

#include "base/Exceptions.h"
#include "core/data/RegularFile.h"
#include "core/log/EngineConsole.h"
#include "engine/audio/SoundDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <filesystem>
#include <span>
#include <vector>

namespace Corvane::Engine {

// Expects the ranges that Create checks: a negative count would turn into a huge size in the
// casts.
AudioClip::AudioClip(Token, std::string name, int frames, int channels, int frequency)
    : _frames(frames), _channels(channels), _frequency(frequency),
      _data(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f) {
    _name = std::move(name);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples < 0) {
        throw Base::ArgumentOutOfRangeException("lengthSamples");
    }
    if (channels < 1 || channels > 8) {
        throw Base::ArgumentOutOfRangeException("channels");
    }
    if (frequency < 1) {
        throw Base::ArgumentOutOfRangeException("frequency");
    }
    return std::make_shared<AudioClip>(Token{}, std::move(name), lengthSamples, channels, frequency);
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    // An offset equal to the frame count is accepted; it copies nothing and still answers true.
    if (offsetSamples < 0 || offsetSamples > _frames) {
        return false;
    }
    const std::size_t start = static_cast<std::size_t>(offsetSamples) * static_cast<std::size_t>(_channels);
    // Counted in single samples, not frames: a stereo clip of 100 frames holds 200, so offset 90
    // starts at 180 and at most 20 samples are taken.
    const std::size_t count = std::min(data.size(), _data.size() - start);
    std::copy_n(data.begin(), count, _data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

namespace {

// Decoded samples in `format` as a clip of float samples.
std::shared_ptr<AudioClip> FromSamples(const std::string& name, const Uint8* bytes, Uint32 length,
                                       Uint16 format, int channels, int frequency) {
    // Only the sample format differs between the two sides; channels and rate stay the same, so
    // nothing is resampled and the length is kept. Failing to make this stream is the one case
    // that answers null.
    SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), frequency,
                                                 AUDIO_F32SYS, static_cast<Uint8>(channels), frequency);
    if (!stream) {
        return nullptr;
    }
    std::vector<float> samples;
    if (SDL_AudioStreamPut(stream, bytes, static_cast<int>(length)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got =
            SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        // SDL answers the bytes it delivered, or -1 on failure, so the vector shrinks to what
        // arrived; a failure leads to a clip of zero frames.
        samples.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    }
    SDL_FreeAudioStream(stream);
    // The division drops an incomplete last frame: 7 stereo samples make 3 frames, and SetData
    // then leaves out the seventh.
    const int frames = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
    auto clip = AudioClip::Create(name, frames, channels, frequency);
    clip->SetData(samples, 0);
    return clip;
}

// The decoded chunk in the device's format.
std::shared_ptr<AudioClip> FromChunk(const std::string& name, const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // SDL_mixer converts a chunk to the output format while loading it, so the format is asked
    // from the mixer and not taken from the file. This needs an open device.
    Mix_QuerySpec(&frequency, &format, &channels);
    return FromSamples(name, chunk.abuf, chunk.alen, format, channels, frequency);
}

// A WAV file as it is stored: without a device the clip still has its
// length, so the silent backend keeps its time.
std::shared_ptr<AudioClip> FromWavFile(const std::string& name, std::span<const std::uint8_t> file) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the reader itself, on failure too. The reader does not copy the
    // memory, so the file's bytes must stay alive during the call.
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &spec, &bytes,
                       &length) == nullptr) {
        return nullptr;
    }
    auto clip = FromSamples(name, bytes, length, spec.format, spec.channels, spec.freq);
    // The buffer belongs to SDL; FromSamples has copied what it needs by now.
    SDL_FreeWAV(bytes);
    return clip;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::string name = std::filesystem::path(path).stem().string();
    const auto silent = [&name, &path](const std::string& why) {
        Log::EngineConsole::LogError("Cannot load the sound " + path + ": " + why);
        return Create(name, 0, 1, 44100);
    };
    // Read through the bounded reader: SDL would wait for good on a FIFO.
    namespace RegularFile = DataManagement::RegularFile;
    const auto file = RegularFile::TryReadAll(path, RegularFile::Limits::Picture, RegularFile::Links::Follow);
    if (!file) {
        return silent(file.Error().message);
    }
    // Without a device only the WAV way is left. If that fails as well, the logged reason is the
    // device's error, not the parser's.
    if (auto opened = SoundDevice::Open(); !opened) {
        auto clip = FromWavFile(name, *file);
        return clip ? clip : silent(opened.Error().message);
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1);
    if (!chunk) {
        return silent(Mix_GetError());
    }
    auto clip = FromChunk(name, *chunk);
    // Freed only after FromChunk has read the chunk's samples into the clip.
    Mix_FreeChunk(chunk);
    return clip ? clip : silent(SDL_GetError());
}

} // namespace Corvane::Engine
