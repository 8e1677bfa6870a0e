/*
 * Works out scroll sizes and positions from its arguments alone, with no stored state.
 */
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScrollGeometry.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

SnakesAndLaddersScrollHeight SnakesAndLaddersScrollGeometry::Height(float board, float viewport,
                                                                    float minIndents) {
    // Board 600 in viewport 1000 with indents of 50 gives margin 200 and content 1000, which does
    // not scroll; board 980 gives margin 50 and content 1080, which does.
    const float margin = std::max(minIndents, (viewport - board) / 2);
    const float content = board + 2 * margin;
    return {.Margin = margin, .ContentHeight = content, .IsScrollable = viewport < content};
}

float SnakesAndLaddersScrollGeometry::FocusTarget(float floorY, float content, float viewport) {
    if (floorY < viewport / 2) {
        return 0;
    }
    if (floorY > content - viewport / 2) {
        return 1;
    }
    // Content must be taller than the viewport here. For content 3000 and viewport 1000, floor
    // 1000 gives 500 / 2000 = 0.25.
    return (floorY - viewport / 2) / (content - viewport);
}

float SnakesAndLaddersScrollGeometry::AnyOpenPosition(float floorY, float content, float viewport,
                                                      float additionalOffset) {
    // Upper bound first: a content no taller than the viewport keeps the floor
    // at the middle.
    const float y = std::max(std::min(floorY, viewport / 2 + (content - viewport)), viewport / 2);
    // With those sizes and an offset of 200, floor 1000 gives -(200 - 500 + 1000) = -700.
    return -(additionalOffset - viewport / 2 + y);
}

SnakesAndLaddersFocusStart SnakesAndLaddersScrollGeometry::Resume(float delay, float elapsedDelay,
                                                                  float elapsedMain) {
    // A zero delay goes on to the Skip branch even when no time has passed.
    if (elapsedMain == 0 && delay != 0) {
        return {.Delay = std::max(delay - elapsedDelay, 0.0f)};
    }
    return {.Skip = elapsedMain};
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
