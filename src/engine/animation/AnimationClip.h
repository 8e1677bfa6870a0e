#pragma once

#include "engine/Sprite.h"
#include "engine/Vector2.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Engine {

// One key of a track: a value at a time. (The keys of an EaseCurve, with
// their tangents, are Keyframe.)
template <typename T> struct TrackKey {
    float time = 0;
    T value{};
};

// The keys of one part of an animated tree, named by its path below the
// animated object ("" for the object itself, "Arm/Hand" for a grandchild).
// Positions (anchored), z rotations in degrees, scales and alphas blend
// linearly between keys and hold before the first and after the last;
// sprites switch at their keys. A list left empty leaves that property alone.
struct PartTrack {
    std::string path;
    std::vector<TrackKey<Vector2>> position;
    std::vector<TrackKey<float>> rotation;
    std::vector<TrackKey<Vector2>> scale;
    std::vector<TrackKey<float>> alpha;
    std::vector<TrackKey<std::shared_ptr<Sprite>>> sprite;
};

// The pose of one part at one time: what its tracks key, nothing else.
struct PartPose {
    std::optional<Vector2> position;
    std::optional<float> rotation;
    std::optional<Vector2> scale;
    std::optional<float> alpha;
    std::optional<std::shared_ptr<Sprite>> sprite;
};

// A named animation of a tree of parts. Keys must come in time order
// (AddTrack throws ArgumentException otherwise). Its length is the time of
// its last key.
class AnimationClip {
public:
    explicit AnimationClip(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    float length() const { return _length; }
    void AddTrack(PartTrack track);
    const std::vector<PartTrack>& tracks() const { return _tracks; }
    // The pose of `track` at `time` (held to 0 to length).
    static PartPose Sample(const PartTrack& track, float time);

private:
    std::string _name;
    float _length = 0;
    std::vector<PartTrack> _tracks;
};

} // namespace Corvane::Engine
