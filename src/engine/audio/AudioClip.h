#pragma once

#include "engine/Object.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Engine {

// Sound as float samples (-1 to 1), channels interleaved. Clips are shared
// (std::shared_ptr) between the sources that play them and never change
// while one plays, except through SetData.
class AudioClip final : public Object {
public:
    // Silence of `lengthSamples` sample frames; ArgumentOutOfRangeException
    // for a negative length, a channel count outside 1 to 8 or a frequency
    // below 1.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    // A WAV or OGG file, decoded by the sound device (opened on first use);
    // without a device a WAV file is decoded as stored, so the clip keeps
    // its length. A missing or unreadable file, or an OGG file without a
    // device, gives a silent clip of length 0 named after the file, and
    // logs one error.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    int samples() const { return _frames; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Seconds at pitch 1.
    float length() const {
        return _frequency > 0 ? static_cast<float>(_frames) / static_cast<float>(_frequency) : 0.0f;
    }
    const std::vector<float>& data() const { return _data; }
    // Writes interleaved samples from sample frame `offsetSamples` on; what
    // goes past the end is dropped. Answers false for an offset outside the clip.
    bool SetData(std::span<const float> data, int offsetSamples);

    struct Token {};
    AudioClip(Token, std::string name, int frames, int channels, int frequency);

protected:
    void DestroyNow() override { MarkDestroyed(); }

private:
    int _frames;
    int _channels;
    int _frequency;
    std::vector<float> _data;
};

} // namespace Corvane::Engine
