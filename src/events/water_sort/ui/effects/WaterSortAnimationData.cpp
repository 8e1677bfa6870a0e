/*
 * Works out how long a named clip lasts on a given animator.
 */
#include "events/water_sort/ui/effects/WaterSortAnimationData.h"

#include "engine/Time.h"
#include "engine/animation/KeyframeAnimator.h"

namespace Corvane::Tallyrun::Events::WaterSort {

float WaterSortAnimationData::GetAnimationDuration(const Engine::KeyframeAnimator* animator) const {
    const auto clip = animator ? animator->FindClip(Name) : nullptr;
    if (!clip || animator->timeScale() <= 0) {
        return Engine::Time::deltaTime();
    }
    // A 1.2 s clip at time scale 2 takes 0.6 s; the check above keeps the divisor positive.
    return clip->length() / animator->timeScale();
}

} // namespace Corvane::Tallyrun::Events::WaterSort
