/*
 * Holds the fixed data behind the sparkles: the stage tables, the number of stars lit at the start
 * and the default curves. Tables and the alpha curve are function-local statics, built on first
 * use and shared by reference from then on. Make combines given durations with these curves.
 */
#include "economy/ui/views/stars/StarsShapes.h"

#include "ui/elements/AnimationUtils.h"
#include "ui/helpers/Curves.h"

namespace Corvane::Tallyrun::Boosters {

StarsTimings StarsTimings::Make(float sizeChangeDuration, float alphaChangeDuration,
                                std::shared_ptr<const Engine::EaseCurve> scaleCurve,
                                std::shared_ptr<const Engine::EaseCurve> alphaCurve) {
    // With the shared 3.0 and 2.5 seconds the delay is 0.5, so the fade ends together with the
    // size change.
    return {sizeChangeDuration, alphaChangeDuration, sizeChangeDuration - alphaChangeDuration,
            scaleCurve ? std::move(scaleCurve) : StarsShapes::ScaleCurve(),
            alphaCurve ? std::move(alphaCurve) : StarsShapes::AlphaCurve()};
}

namespace StarsShapes {

const std::vector<StarsStage>& Stages(StarsShape shape) {
    static const std::vector<StarsStage> one{{{0}, {}}, {{}, {0}}};
    static const std::vector<StarsStage> two{{{0}, {1}}, {{1}, {0}}};
    // Stars 0 and 1 act as a pair, so six stars need five stages: the pair gives way to 2, then 3,
    // 4 and 5 in turn, and 5 gives way to the pair.
    static const std::vector<StarsStage> six{
        {{0, 1}, {2}}, {{2}, {3}}, {{3}, {4}}, {{4}, {5}}, {{5}, {0, 1}}};
    static const std::vector<StarsStage> seven{
        {{0}, {1, 2}}, {{1, 2}, {3, 4}}, {{3, 4}, {5, 6}}, {{5, 6}, {0}}};
    switch (shape) {
    case StarsShape::OneStar:
        return one;
    case StarsShape::TwoStars:
        return two;
    case StarsShape::SixStars:
        return six;
    case StarsShape::SevenStars:
        return seven;
    }
    return one;
}

int StartActivatedStars(StarsShape shape) {
    // This must match what the first stage hides: stars 0 and 1 for six stars, star 0 for the
    // others.
    return shape == StarsShape::SixStars ? 2 : 1;
}

const std::shared_ptr<const Engine::EaseCurve>& ScaleCurve() {
    return UI::Curves::Default();
}

const std::shared_ptr<const Engine::EaseCurve>& AlphaCurve() {
    static const auto curve = std::make_shared<const Engine::EaseCurve>(
        UiElements::AnimationUtils::CreateCurve(0.42f, 0.00001f, 0.58f, 1.5f));
    return curve;
}

} // namespace StarsShapes

} // namespace Corvane::Tallyrun::Boosters
