#pragma once

#include "engine/tween/EaseCurve.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Boosters {

// The sparkle shapes: which stars each stage hides and shows (by index in
// the set), and how many stars are lit at the start. The last stage leads
// back to the first.
enum class StarsShape { OneStar, TwoStars, SixStars, SevenStars };

struct StarsStage {
    std::vector<int> Hide;
    std::vector<int> Show;
};

// The durations and easings one activation sets: the size and alpha
// durations, the delay of the fade (size minus alpha) and the two curves,
// the shared ones where none is given.
struct StarsTimings {
    float SizeChangeDuration = 0;
    float AlphaChangeDuration = 0;
    float DelayBetweenDurations = 0;
    std::shared_ptr<const Engine::EaseCurve> ScaleAnimationCurve;
    std::shared_ptr<const Engine::EaseCurve> AlphaAnimationCurve;

    static StarsTimings Make(float sizeChangeDuration, float alphaChangeDuration,
                             std::shared_ptr<const Engine::EaseCurve> scaleCurve,
                             std::shared_ptr<const Engine::EaseCurve> alphaCurve);
};

namespace StarsShapes {

const std::vector<StarsStage>& Stages(StarsShape shape);
int StartActivatedStars(StarsShape shape);

// The shared timings of a sparkle, in seconds.
inline constexpr float StarsAppearTime = 0.3f;
inline constexpr float StarsDisappearTime = 0.3f;
inline constexpr float StarsScaleTime = 3.0f;
inline constexpr float StarsFadeTime = 2.5f;

// The default scale easing and the overshooting alpha easing.
const std::shared_ptr<const Engine::EaseCurve>& ScaleCurve();
const std::shared_ptr<const Engine::EaseCurve>& AlphaCurve();

} // namespace StarsShapes

} // namespace Corvane::Tallyrun::Boosters
