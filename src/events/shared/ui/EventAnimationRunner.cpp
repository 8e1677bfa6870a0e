/*
 * Starts clips on one animator, either by name or from a clip object. The index calls check their
 * list first, then go through the name or the clip's own name.
 */
#include "events/shared/ui/EventAnimationRunner.h"

#include "engine/animation/KeyframeAnimator.h"

namespace Corvane::Tallyrun::Events::Shared {

void EventAnimationRunner::DescribeCopy(Engine::CopyDescription<EventAnimationRunner>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventAnimationRunner::_animation)
        .Field(&EventAnimationRunner::_clipsNames)
        .Field(&EventAnimationRunner::_animationClips);
}

void EventAnimationRunner::Play() {
    // An empty list or an unset first clip plays nothing; later clips are not tried.
    if (!_animationClips.empty() && _animationClips.front()) {
        PlayAnimationClip(_animationClips.front());
    }
}

void EventAnimationRunner::PlayByClipName(const std::string& clipName) {
    if (Engine::KeyframeAnimator* animator = _animation.Get()) {
        animator->SetAnimation(0, clipName, false);
    }
}

void EventAnimationRunner::PlayByClipName(std::size_t index) {
    if (index < _clipsNames.size()) {
        PlayByClipName(_clipsNames[index]);
    }
}

// Plays by the clip's name without adding the clip, so the animator must already have it;
// PlayAnimationClip is the call that adds.
void EventAnimationRunner::PlayByAnimationClipName(std::size_t index) {
    if (index < _animationClips.size() && _animationClips[index]) {
        PlayByClipName(_animationClips[index]->name());
    }
}

void EventAnimationRunner::PlayAnimationClip(const std::shared_ptr<const Engine::AnimationClip>& clip) {
    Engine::KeyframeAnimator* animator = _animation.Get();
    if (!animator || !clip) {
        return;
    }
    // The lookup is by name alone, so a clip already held under that name is kept and `clip` is
    // not added.
    if (!animator->FindClip(clip->name())) {
        animator->AddClip(clip);
    }
    animator->SetAnimation(0, clip->name(), false);
}

} // namespace Corvane::Tallyrun::Events::Shared
