/*
 * Simulates playback without sound by adding to each voice's clip position as the clock moves. The
 * setters and queries look voices up through Find, which first brings the positions up to now, so
 * a change of pitch or pause applies from that moment on. Voices that do not loop are erased once
 * they reach their end, so a failed lookup also means that a voice is over.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {

NullAudioBackend::Voice* NullAudioBackend::Find(int id) {
    // This may erase voices, so a pointer from an earlier Find must not be used afterwards.
    Advance(AudioBackend::Now());
    auto it = std::find_if(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
    return it == _voices.end() ? nullptr : &*it;
}

void NullAudioBackend::Advance(double now) {
    if (now <= _now) {
        // A clock behind ours is a new host's: carry on from it.
        _now = std::min(_now, now);
        return;
    }
    const double from = _now;
    _now = now;
    for (Voice& v : _voices) {
        if (!v.paused && now > v.startAt) {
            // A voice that starts within the step is charged from its start: a step from 10 to 11
            // with startAt 10.5 and pitch 2 adds 1 second.
            v.position += (now - std::max(from, v.startAt)) * v.pitch;
        }
    }
    std::erase_if(_voices, [](const Voice& v) { return !v.loop && v.position >= v.length; });
}

int NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, bool loop, float pitch, float volume,
                           double startAt) {
    Advance(AudioBackend::Now());
    if (!clip || clip->length() <= 0) {
        return -1;
    }
    _voices.push_back({++_lastId, clip->length(), loop, pitch, volume, startAt});
    return _lastId;
}

void NullAudioBackend::Stop(int voice) {
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void NullAudioBackend::SetPaused(int voice, bool paused) {
    if (Voice* v = Find(voice)) {
        v->paused = paused;
    }
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
    }
}

void NullAudioBackend::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) {
        v->pitch = pitch;
    }
}

void NullAudioBackend::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) {
        v->loop = loop;
    }
}

bool NullAudioBackend::IsPlaying(int voice) {
    return Find(voice) != nullptr;
}

float NullAudioBackend::Time(int voice) {
    const Voice* v = Find(voice);
    if (!v) {
        return 0;
    }
    // The position grows past the length while looping: 7 seconds into a 3-second clip reads 1.
    return static_cast<float>(v->loop ? std::fmod(v->position, static_cast<double>(v->length)) : v->position);
}

void NullAudioBackend::Update(double now) {
    Advance(now);
}

} // namespace Corvane::Engine
