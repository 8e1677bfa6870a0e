#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Engine {
class AnimationClip;
class KeyframeAnimator;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Shared {

// A front for a keyframe animator that buttons and animation events call
// by clip name or by index into its two lists. An index outside its list
// and a name the animator lacks play nothing. Main thread.
class EventAnimationRunner final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventAnimationRunner>& d);

    Engine::Handle<Engine::KeyframeAnimator> _animation;
    std::vector<std::string> _clipsNames;
    std::vector<std::shared_ptr<const Engine::AnimationClip>> _animationClips;

    // The first of `_animationClips`, the runner's default.
    void Play();
    void PlayByClipName(const std::string& clipName);
    void PlayByClipName(std::size_t index);
    void PlayByAnimationClipName(std::size_t index);
    // Adds `clip` to the animator under its name when it has none of that
    // name, then plays it.
    void PlayAnimationClip(const std::shared_ptr<const Engine::AnimationClip>& clip);
};

} // namespace Corvane::Tallyrun::Events::Shared
