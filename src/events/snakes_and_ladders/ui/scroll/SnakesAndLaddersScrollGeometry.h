#pragma once

// The event screen's board scroll as plain numbers: the content's height and
// margins, the normalised target that brings a block into view, the opening
// position of a later visit and how a paused focus resumes.

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersScrollHeight {
    // Above and below the board.
    float Margin = 0;
    float ContentHeight = 0;
    bool IsScrollable = false;
};

// Where a focus tween starts: after Delay seconds, or Skip seconds into its
// course at once.
struct SnakesAndLaddersFocusStart {
    float Delay = 0;
    float Skip = 0;
};

namespace SnakesAndLaddersScrollGeometry {

// A board of height `board` in a viewport of height `viewport`: the margin is
// at least `minIndents` and centres a short board.
SnakesAndLaddersScrollHeight Height(float board, float viewport, float minIndents);

// The vertical normalised position (0 the bottom, 1 the top) that shows the
// floor at height `floorY` of a content `content` high in the middle of the
// viewport, clamped at both ends.
float FocusTarget(float floorY, float content, float viewport);

// The content's anchored Y that shows the floor at `floorY` centred, lowered
// by `additionalOffset`, for the opening focus to slide into place.
float AnyOpenPosition(float floorY, float content, float viewport, float additionalOffset);

// A focus restarted after `elapsedDelay` of its `delay` and `elapsedMain` of
// its course: the rest of the wait, or the course from where it stood.
SnakesAndLaddersFocusStart Resume(float delay, float elapsedDelay, float elapsedMain);

} // namespace SnakesAndLaddersScrollGeometry

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
