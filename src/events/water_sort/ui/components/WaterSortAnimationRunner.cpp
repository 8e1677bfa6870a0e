/*
 * Plays clips on track 0 of one animator, without looping, picked by name, by index or as a clip
 * object. Each route ends in SetAnimation with a clip name; a missing animator, a null clip or an
 * index out of range makes the call do nothing.
 */
#include "events/water_sort/ui/components/WaterSortAnimationRunner.h"

#include "engine/animation/KeyframeAnimator.h"

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortAnimationRunner::DescribeCopy(Engine::CopyDescription<WaterSortAnimationRunner>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WaterSortAnimationRunner::_animation)
        .Field(&WaterSortAnimationRunner::_clipsNames)
        .Field(&WaterSortAnimationRunner::_animationClips);
}

void WaterSortAnimationRunner::Play() {
    if (!_animationClips.empty() && _animationClips.front()) {
        PlayAnimationClip(_animationClips.front());
    }
}

void WaterSortAnimationRunner::PlayByClipName(const std::string& clipName) {
    if (Engine::KeyframeAnimator* animator = _animation.Get()) {
        animator->SetAnimation(0, clipName, false);
    }
}

void WaterSortAnimationRunner::PlayByClipName(std::size_t index) {
    if (index < _clipsNames.size()) {
        PlayByClipName(_clipsNames[index]);
    }
}

// Takes just the name from the clip list and, unlike PlayAnimationClip, does not add the clip to
// the animator first.
void WaterSortAnimationRunner::PlayByAnimationClipName(std::size_t index) {
    if (index < _animationClips.size() && _animationClips[index]) {
        PlayByClipName(_animationClips[index]->name());
    }
}

void WaterSortAnimationRunner::PlayAnimationClip(const std::shared_ptr<const Engine::AnimationClip>& clip) {
    Engine::KeyframeAnimator* animator = _animation.Get();
    if (!animator || !clip) {
        return;
    }
    // Clips are matched by name, so one the animator already holds under this name is kept and
    // played instead of the one passed in.
    if (!animator->FindClip(clip->name())) {
        animator->AddClip(clip);
    }
    animator->SetAnimation(0, clip->name(), false);
}

} // namespace Corvane::Tallyrun::Events::WaterSort
