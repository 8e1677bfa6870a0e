#include "events/book_story/ui/screen/BookCurl.h"

#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel {
namespace {

constexpr float Degrees = 180.0f / std::numbers::pi_v<float>;

float AngleOf(Point from, Point to) {
    return std::atan2(to.Y - from.Y, to.X - from.X) * Degrees;
}

bool Same(Point a, Point b) {
    return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-4f;
}

} // namespace

FoldLine FoldLineFor(Point corner, Point bookCorner, float gutterX, float gutterBottomY) {
    const Point middle{(corner.X + bookCorner.X) / 2, (corner.Y + bookCorner.Y) / 2};
    const float alpha = AngleOf(middle, bookCorner);
    float x = middle.X - (bookCorner.Y - middle.Y) * std::tan(alpha / Degrees);
    if ((gutterX > x && gutterX < bookCorner.X) || (gutterX < x && gutterX > bookCorner.X)) {
        x = gutterX;
    }
    const Point t1{x, gutterBottomY};
    // At either end of a turn the fold shrinks to a point: it then stands
    // upright, at right angles to the corner's way.
    return {Same(middle, t1) ? alpha - 90 : AngleOf(middle, t1), t1};
}

CurlPose RightTurnPose(Point follow, float width, float height) {
    const Point corner = CornerPosition(follow, width, height);
    const FoldLine fold = FoldLineFor(corner, {width / 2, -height / 2}, 0, -height / 2);
    const float clip = (fold.AngleDegrees > -90 ? fold.AngleDegrees + 180 : fold.AngleDegrees) + 90;
    return {corner, fold.T1, clip, Same(corner, fold.T1) ? 0 : AngleOf(corner, fold.T1)};
}

CurlPose LeftTurnPose(Point follow, float width, float height) {
    const Point corner = CornerPosition(follow, width, height);
    const FoldLine fold = FoldLineFor(corner, {-width / 2, -height / 2}, 0, -height / 2);
    const float r = std::fmod(fold.AngleDegrees + 180, 180.0f);
    // The flap hangs from its corner towards the fold, away from the book
    // before it has lifted.
    return {corner, fold.T1, r - 90, (Same(corner, fold.T1) ? 180 : AngleOf(corner, fold.T1)) - 180};
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookScreenModel
