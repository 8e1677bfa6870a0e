// The page curl's pose along a turn: the fold is where the corner's
// reflection puts it, the clip that keeps the page still lying flat has the
// fold for an edge and holds the gutter's side, the flap hangs from the
// corner along the book's reflected foot, and the two ends of a turn show
// the whole old page and then none of it.
#include "events/book_story/ui/screen/BookCurl.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace BookScreenModel;

constexpr float W = 660;
constexpr float H = 400;
constexpr float Rad = std::numbers::pi_v<float> / 180;

Point Direction(float degrees) {
    return {std::cos(degrees * Rad), std::sin(degrees * Rad)};
}
float Dot(Point a, Point b) {
    return a.X * b.X + a.Y * b.Y;
}
Point Minus(Point a, Point b) {
    return {a.X - b.X, a.Y - b.Y};
}
// Which side of the clip's fold edge `p` is on: above 0 inside the clip.
float InsideClip(const CurlPose& pose, bool rightTurn, Point p) {
    // A right turn's clip hangs from its right edge, a left turn's from its left.
    const Point inward = Direction(pose.ClipRotation + (rightTurn ? 180.0f : 0.0f));
    return Dot(Minus(p, pose.ClipPosition), inward);
}

TEST(BookCurl, TheFoldIsTheCornersReflectionAndTheClipHoldsTheGuttersSide) {
    for (const bool right : {true, false}) {
        const auto arc = FlipArc::ForPanel(W, H).value();
        const Point bookCorner{right ? W / 2 : -W / 2, -H / 2};
        for (const float share : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            SCOPED_TRACE(std::string(right ? "right turn at " : "left turn at ") + std::to_string(share));
            const float x = (right ? 1 : -1) * (arc.Xl - 2 * arc.Xl * share);
            const CurlPose pose =
                right ? RightTurnPose({x, arc.Y(x)}, W, H) : LeftTurnPose({x, arc.Y(x)}, W, H);
            // The clip's edge, through the fold's foot, is where the page
            // folds: its corner and the book's lie mirrored across it.
            const Point along = Direction(pose.ClipRotation + 90);
            const Point normal{-along.Y, along.X};
            EXPECT_NEAR(Dot(Minus(pose.Corner, pose.ClipPosition), normal),
                        -Dot(Minus(bookCorner, pose.ClipPosition), normal), 0.05f);
            EXPECT_NEAR(Dot(Minus(pose.Corner, pose.ClipPosition), along),
                        Dot(Minus(bookCorner, pose.ClipPosition), along), 0.05f);
            EXPECT_FLOAT_EQ(pose.ClipPosition.Y, -H / 2) << "the fold's foot is on the book's foot";
            EXPECT_GE((right ? 1 : -1) * pose.ClipPosition.X, -0.01f) << "and never past the gutter";
            EXPECT_GT(InsideClip(pose, right, {0, H / 2}), 0) << "the gutter's side lies flat";
            EXPECT_LT(InsideClip(pose, right, bookCorner), 0) << "the corner has lifted";
            // The flap's foot runs from its corner back to the fold's foot.
            const Point foot = Direction(pose.FlapRotation + (right ? 0.0f : 180.0f));
            const Point toFold = Minus(pose.ClipPosition, pose.Corner);
            EXPECT_NEAR(Dot(foot, toFold), std::hypot(toFold.X, toFold.Y), 0.05f);
        }
    }
}

TEST(BookCurl, ATurnStartsWithTheWholePageFlatAndEndsWithNoneOfItLeft) {
    struct Case {
        const char* Name;
        bool Right;
        Point Corner;
        // A point in the middle of the turning page's place.
        Point Middle;
        bool MiddleFlat;
    };
    const Case cases[] = {
        {"a right turn before its corner lifts", true, {W / 2, -H / 2}, {W / 4, 0}, true},
        {"a right turn at its end", true, {-W / 2, -H / 2}, {W / 4, 0}, false},
        {"a left turn before its corner lifts", false, {-W / 2, -H / 2}, {-W / 4, 0}, true},
        {"a left turn at its end", false, {W / 2, -H / 2}, {-W / 4, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CurlPose pose = c.Right ? RightTurnPose(c.Corner, W, H) : LeftTurnPose(c.Corner, W, H);
        EXPECT_FLOAT_EQ(pose.Corner.X, c.Corner.X);
        EXPECT_EQ(InsideClip(pose, c.Right, c.Middle) > 0, c.MiddleFlat);
        // The flap lies along the book's foot, over the other page at the end
        // and off the book before the corner lifts.
        const Point foot = Direction(pose.FlapRotation + (c.Right ? 0.0f : 180.0f));
        EXPECT_NEAR(std::abs(foot.Y), 0, 1e-4f);
        const bool towardsGutter = foot.X * (c.Corner.X > 0 ? -1 : 1) > 0;
        EXPECT_EQ(towardsGutter, !c.MiddleFlat);
    }
    // High over the other page, the fold would reach the book's foot past
    // the gutter: it stops at it.
    EXPECT_FLOAT_EQ(FoldLineFor({-200, 100}, {W / 2, -H / 2}, 0, -H / 2).T1.X, 0);
    EXPECT_FLOAT_EQ(FoldLineFor({200, 100}, {-W / 2, -H / 2}, 0, -H / 2).T1.X, 0);
    EXPECT_GT(FoldLineFor({-100, -200}, {W / 2, -H / 2}, 0, -H / 2).T1.X, 0) << "low, it needs no stop";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
