/*
 * Checks and stores the key tracks of a clip and samples them at a given time. AddTrack refuses
 * unordered keys, which the search in Blend relies on. Sample treats each list separately, so a
 * short one holds its last value while the others still move.
 */
#include "engine/animation/AnimationClip.h"

#include "base/Exceptions.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {

// Returns the time of the last key, or 0 for an empty list. Equal times pass, which allows a jump
// in value.
template <typename T> float Check(const std::vector<TrackKey<T>>& keys) {
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time < keys[i - 1].time) {
            throw Base::ArgumentException("Keys must come in time order.", "track");
        }
    }
    return keys.empty() ? 0.0f : keys.back().time;
}

// The pair of keys around `time` and how far between them it is.
template <typename T> std::optional<T> Blend(const std::vector<TrackKey<T>>& keys, float time) {
    if (keys.empty()) {
        return std::nullopt;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The two checks above put `time` strictly between the first and last key, so `next` is
    // neither begin nor end and `next - 1` is valid.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TrackKey<T>& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0 ? (time - prev->time) / span : 1.0f;
    // Keys of 10 at 1 s and 20 at 3 s, sampled at 1.5 s, give f = 0.25 and the value 12.5.
    return prev->value + (next->value - prev->value) * f;
}

std::optional<std::shared_ptr<Sprite>> Step(const std::vector<TrackKey<std::shared_ptr<Sprite>>>& keys,
                                            float time) {
    if (keys.empty()) {
        return std::nullopt;
    }
    // Starting from the first key shows its sprite even before its time; among keys with equal
    // times the last wins.
    auto at = keys.front().value;
    for (const auto& k : keys) {
        if (k.time <= time) {
            at = k.value;
        }
    }
    return at;
}

} // namespace

void AnimationClip::AddTrack(PartTrack track) {
    // Every list is checked before the clip changes, so a throw leaves its length and tracks as
    // they were.
    const float end = std::max({Check(track.position), Check(track.rotation), Check(track.scale),
                                Check(track.alpha), Check(track.sprite)});
    _length = std::max(_length, end);
    _tracks.push_back(std::move(track));
}

PartPose AnimationClip::Sample(const PartTrack& track, float time) {
    return {Blend(track.position, time), Blend(track.rotation, time), Blend(track.scale, time),
            Blend(track.alpha, time), Step(track.sprite, time)};
}

} // namespace Corvane::Engine
