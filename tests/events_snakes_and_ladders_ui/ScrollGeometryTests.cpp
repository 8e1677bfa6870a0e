#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScrollGeometry.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

namespace Geometry = SnakesAndLaddersScrollGeometry;

TEST(SnlScrollGeometry, AShortBoardIsCentredAndATallOneKeepsItsMinimumMargins) {
    const struct {
        float board, viewport, minIndents, margin, content;
        bool scrollable;
    } cases[] = {
        {600, 1000, 50, 200, 1000, false}, // (V - H) / 2 on each side: exactly the viewport
        {950, 1000, 50, 50, 1050, true},   // the minimum wins over a 25-unit centring
        {3000, 1000, 50, 50, 3100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        const auto h = Geometry::Height(c.board, c.viewport, c.minIndents);
        EXPECT_FLOAT_EQ(h.Margin, c.margin);
        EXPECT_FLOAT_EQ(h.ContentHeight, c.content);
        EXPECT_EQ(h.IsScrollable, c.scrollable);
    }
}

TEST(SnlScrollGeometry, AFocusTargetIsClampedToTheEndsOfTheContent) {
    // Content 3000, viewport 1000: floors below 500 show the bottom, above 2500 the top.
    const struct {
        float floorY, target;
    } cases[] = {{40, 0}, {499, 0}, {500, 0}, {1500, 0.5f}, {2000, 0.75f}, {2500, 1}, {2900, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floorY);
        EXPECT_FLOAT_EQ(Geometry::FocusTarget(c.floorY, 3000, 1000), c.target);
    }
}

TEST(SnlScrollGeometry, ALaterOpeningStandsTheOffsetBelowTheCentredBlock) {
    // The user on cell 1: its floor is below the middle, so only the offset remains.
    EXPECT_FLOAT_EQ(Geometry::AnyOpenPosition(12, 3000, 1000, 30), -30);
    EXPECT_FLOAT_EQ(Geometry::AnyOpenPosition(1500, 3000, 1000, 30), -1030);
    EXPECT_FLOAT_EQ(Geometry::AnyOpenPosition(2900, 3000, 1000, 30), -2030); // the top row: clamped
    EXPECT_FLOAT_EQ(Geometry::AnyOpenPosition(700, 800, 1000, 30), -30);     // no room to scroll
}

TEST(SnlScrollGeometry, ARotationResumesTheFocusWhereItStood) {
    const auto inDelay = Geometry::Resume(1.1f, 0.5f, 0);
    EXPECT_FLOAT_EQ(inDelay.Delay, 0.6f);
    EXPECT_FLOAT_EQ(inDelay.Skip, 0);
    const auto inScroll = Geometry::Resume(1.1f, 1.1f, 0.4f);
    EXPECT_FLOAT_EQ(inScroll.Delay, 0);
    EXPECT_FLOAT_EQ(inScroll.Skip, 0.4f);
    const auto undelayed = Geometry::Resume(0, 0, 0);
    EXPECT_FLOAT_EQ(undelayed.Delay, 0);
    EXPECT_FLOAT_EQ(undelayed.Skip, 0);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
