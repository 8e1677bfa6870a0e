/*
 * Wraps the shared curve factory so that each call returns a newly allocated, immutable curve that
 * callers may share; the default curve takes the same path.
 */
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders::AnimationCurveExt {

std::shared_ptr<const Engine::EaseCurve> CreateCurve(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(UiElements::AnimationUtils::CreateCurve(x1, y1, x2, y2));
}

std::shared_ptr<const Engine::EaseCurve> Default() {
    return CreateCurve(0.25f, 0.1f, 0.25f, 1.0f);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::AnimationCurveExt
