#pragma once

#include <utility>
#include <vector>

// The arithmetic of the daily result screens, free of the engine: where the
// cards and their spacers go, when each card fades in, the lose title's
// percentage, and what the list's scroll does to its edge gradients, the
// rays and the level preview.
namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenMath {

// Height of the spacer after a card, and the content height over which an
// edge gradient goes from clear to opaque.
inline constexpr float SpaceBetweenWidgets = 24;
inline constexpr float AlphaStep = 100;
// The first card fades in at 0.6 s; each card with an animation of its own
// pushes the next 0.2 s later.
inline constexpr float FirstWidgetDelay = 0.6f;
inline constexpr float IsolatedWidgetStep = 0.2f;

// The reached percentage of a lost day: progress × 100 rounded down, held
// to 0 .. 100; a progress that is no number reads 0.
int LosePercent(float progress);

// Cards in the order they show: by priority, lower first; equal priorities
// keep the order they were handed in. Answers indexes into `priorities`.
std::vector<int> OrderByPriority(const std::vector<int>& priorities);

// Every card of the current kit has a spacer after it; of the older kit's
// cards, every one but the last.
int SpacerCount(int currentKitCards, int olderKitCards);

// Sibling indexes under the list's content, which had `firstChild` children
// before the cards came: each card in its shown order, the spacer of the
// same rank right after it while spacers last.
struct Placement {
    std::vector<int> CardSibling;
    std::vector<int> SpacerSibling;
};
Placement Place(int firstChild, int cards, int spacers);

// When each card's fade starts, in the shown order; `isolated[k]`: the card
// plays an animation of its own after the reveal.
std::vector<float> FadeStarts(const std::vector<bool>& isolated);

// The edge gradients' alphas (top, bottom) at a normalised vertical scroll
// position (1 at the top); a list lower than its viewport does not scroll
// and shows neither.
std::pair<float, float> EdgeGradientAlphas(float verticalPosition, float contentHeight, float viewportHeight);

// The rays fade as the star scrolls away from where it started: one world
// unit of travel takes them to 0.
float RaysAlpha(float startY, float starY);

// The level preview shrinks, to 0.4 at most, as its frame passes under the
// list's top edge.
float LevelPreviewScale(float topScrollY, float frameBottomY, float frameHeight);

// The normalised vertical position that brings a card's centre to the
// viewport's; the current one when the list cannot scroll.
float ScrollPositionToCentre(float current, float viewportCentreY, float cardCentreY, float contentHeight,
                             float viewportHeight);

} // namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeResultScreenMath
