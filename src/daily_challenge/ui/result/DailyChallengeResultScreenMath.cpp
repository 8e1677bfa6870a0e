/*
 * Pure arithmetic: a result here depends on nothing but its arguments, and no state is kept
 * between calls. SpacerCount gives the number that Place spreads between the cards, and FadeStarts
 * expects its flags in the order that OrderByPriority yields.
 */
#include "daily_challenge/ui/result/DailyChallengeResultScreenMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenMath {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

int LosePercent(float progress) {
    // NaN passes through std::clamp, and casting it to int is undefined, so it is answered first.
    if (std::isnan(progress))
        return 0;
    const float percent = std::floor(std::clamp(progress, 0.0f, 1.0f) * 100);
    return static_cast<int>(percent);
}

std::vector<int> OrderByPriority(const std::vector<int>& priorities) {
    std::vector<int> order(priorities.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return priorities[static_cast<std::size_t>(a)] < priorities[static_cast<std::size_t>(b)];
    });
    return order;
}

int SpacerCount(int currentKitCards, int olderKitCards) {
    // Holding the older kit's term at 0 matters without such cards: 2 and 0 give 2 spacers, not 1;
    // 2 and 3 give 4.
    return std::max(currentKitCards, 0) + std::max(olderKitCards - 1, 0);
}

Placement Place(int firstChild, int cards, int spacers) {
    Placement placement;
    int offset = 0;
    // Place(2, 3, 2) puts cards at 2, 4 and 6 and spacers at 3 and 5.
    for (int k = 0; k < cards; ++k) {
        placement.CardSibling.push_back(firstChild + offset);
        if (k < spacers) {
            placement.SpacerSibling.push_back(firstChild + offset + 1);
            offset += 2;
        } else {
            offset += 1;
        }
    }
    return placement;
}

std::vector<float> FadeStarts(const std::vector<bool>& isolated) {
    std::vector<float> starts;
    float at = FirstWidgetDelay;
    for (const bool own : isolated) {
        // Stored before the step is added, so an isolated card delays only those after it: {true,
        // false, true} starts at 0.6, 0.8, 0.8.
        starts.push_back(at);
        if (own)
            at += IsolatedWidgetStep;
    }
    return starts;
}

std::pair<float, float> EdgeGradientAlphas(float verticalPosition, float contentHeight,
                                           float viewportHeight) {
    if (contentHeight < viewportHeight)
        return {0.0f, 0.0f};
    return {Clamp01((1 - verticalPosition) * contentHeight / AlphaStep),
            Clamp01(verticalPosition * contentHeight / AlphaStep)};
}

float RaysAlpha(float startY, float starY) {
    return 1 - std::min(std::fabs(startY - starY), 1.0f);
}

float LevelPreviewScale(float topScrollY, float frameBottomY, float frameHeight) {
    // The distance itself is the scale: edge 1.8, frame bottom 0 and height 1.5 give 1.8 + 0.5 -
    // 1.5 = 0.8.
    return std::clamp(topScrollY - frameBottomY + frameHeight / 3 - frameHeight, 0.4f, 1.0f);
}

float ScrollPositionToCentre(float current, float viewportCentreY, float cardCentreY, float contentHeight,
                             float viewportHeight) {
    const float range = contentHeight - viewportHeight;
    // Written negated so that a NaN range also returns here, as does 0, which would divide by zero
    // below.
    if (!(range > 0))
        return current;
    return Clamp01(current - (viewportCentreY - cardCentreY) / range);
}

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenMath
