#pragma once

#include <string>

namespace Corvane::Engine {
class KeyframeAnimator;
}

namespace Corvane::Tallyrun::Events::WaterSort {

// One named phase of an effect's keyframe animation.
struct WaterSortAnimationData {
    std::string Name;

    // The length of the animator's clip of that name in game seconds (its
    // time scale applied), or one frame's time when it has none, so a
    // missing phase passes instead of failing.
    float GetAnimationDuration(const Engine::KeyframeAnimator* animator) const;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
