#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {

// Plays clips over the parts below its object, each on a numbered track;
// higher tracks are applied after lower ones, so they win where both key a
// part. A clip played once holds its last pose and raises `complete`; a
// looped one wraps. Time runs in game time times `timeScale`, not at all
// while frozen. The setup pose is each property's first key, from the
// first clip added that keys it. Parts a clip names but the tree lacks are
// skipped. Alpha sets the alpha of the part's graphic, a sprite its image's
// sprite.
class KeyframeAnimator : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<KeyframeAnimator>& d);

    void AddClip(std::shared_ptr<const AnimationClip> clip);
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;
    // Starts `name` on `track` from its start, replacing what played there;
    // answers false (and changes nothing) for an unknown name or a negative track.
    bool SetAnimation(int track, const std::string& name, bool loop);
    void ClearTrack(int track);
    void ClearTracks();
    // The clip playing on `track`, or null.
    std::shared_ptr<const AnimationClip> Current(int track) const;
    float TrackTime(int track) const;
    // Poses every part keyed by a clip as the setup pose says, now.
    void SetToSetupPose();
    bool freeze() const { return _freeze; }
    void SetFreeze(bool value) { _freeze = value; }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float value) { _timeScale = value; }
    // Advances the tracks by `seconds` (times timeScale) and applies them.
    void Advance(float seconds);
    // Raised with the track when a clip played once reaches its end.
    Base::Event<int>& complete() { return _complete; }

protected:
    void Update() override;

private:
    struct Track {
        std::shared_ptr<const AnimationClip> clip;
        bool loop = false;
        float time = 0;
        bool completed = false;
    };
    void Apply(const PartTrack& track, float time) const;
    void ApplyPose(const std::string& path, const PartPose& pose) const;
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    std::vector<Track> _tracks;
    float _timeScale = 1;
    bool _freeze = false;
    Base::Event<int> _complete;
};

} // namespace Corvane::Engine
