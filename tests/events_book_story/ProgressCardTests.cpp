/*
 * Checks the numbers behind the book's progress card and the curve a gift flies along, by
 * comparing returned values with tables worked out by hand. A string of level marks becomes a
 * prepared balance, Chapter cuts one chapter of it into a bar, and the fills, resting gifts and
 * animation steps are computed from that bar. Show and LaunchAnimation start from the balance and
 * the saved flags instead, and must agree on whether an animation is due. The flight goes through
 * three calls in order: Waypoints gives the points, Sample turns them into a line, and At reads a
 * place on it.
 */
#include "BookTestSupport.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/ui/BookProgressCard.h"
#include "events/book_story/ui/GiftFlightPath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
namespace Card = BookProgressCard;
using Kind = Card::Step::Kind;
using Position = std::pair<std::int32_t, std::int32_t>;

// Chapters whose pieces open at their levels 1, 2, 4, 5 and 7.
SegmentBalance Prepared(const std::string& marks) {
    SegmentBalance segment;
    segment.Levels = Levels(marks);
    BookStoryBalance::Prepare(segment);
    return segment;
}
// One mark for each level: the p levels 1, 2, 4 and 5 open a piece, and so does c at level 7,
// which also closes the chapter.
const std::string Seven = "pp.pp.c";

TEST(BookProgressCard, ChapterBarsSplitAtTheirPieces) {
    struct Case {
        const char* Name;
        std::string Marks;
        std::int32_t Chapter;
        std::vector<std::uint32_t> Segments;
        std::vector<std::uint32_t> Separators;
        bool OneBar;
    };
    // Separators are the level numbers where pieces open, counted from 1 within the chapter, and
    // Segments are the gaps between them: 1, 2, 4, 5, 7 gives 1, 1, 2, 1, 2.
    const std::vector<Case> cases = {
        {"seven levels", Seven, 0, {1, 1, 2, 1, 2}, {1, 2, 4, 5, 7}, false},
        {"second chapter", Seven + ".ppppc", 1, {2, 1, 1, 1, 1}, {2, 3, 4, 5, 6}, false},
        {"one piece", "...c", 0, {4}, {4}, true},
        {"levels after the last piece", "p.p..", 0, {1, 2}, {1, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto bar = Card::Chapter(Prepared(c.Marks), c.Chapter);
        ASSERT_TRUE(bar.has_value());
        EXPECT_EQ(bar->Segments, c.Segments);
        EXPECT_EQ(bar->Separators, c.Separators);
        EXPECT_EQ(bar->OneBar(), c.OneBar);
        // The shares reach only as far as the last piece. For "p.p.." that is level 3 of 5, so
        // they add up to 0.6; in the other cases the last level has a piece and the sum is 1.
        float whole = 0;
        for (const float share : bar->Shares) {
            whole += share;
        }
        EXPECT_FLOAT_EQ(whole, static_cast<float>(c.Separators.back()) / static_cast<float>(bar->MaxValue));
    }
    EXPECT_FALSE(Card::Chapter(Prepared(Seven), 1).has_value());
    EXPECT_FALSE(Card::Chapter(Prepared(Seven), -1).has_value());
    EXPECT_FALSE(Card::Chapter(SegmentBalance{}, 0).has_value());
}

TEST(BookProgressCard, ThirdLevelShowsItsCountAndTheGiftsAhead) {
    const auto bar = Card::Chapter(Prepared(Seven), 0).value();
    EXPECT_EQ(Card::ProgressText("{0}/{1}", 2, bar.MaxValue), "2/7");
    EXPECT_EQ(Card::ProgressText("Level {0} of {1}", 2, 7), "Level 2 of 7");
    // A broken mask from the texts still shows the numbers.
    EXPECT_EQ(Card::ProgressText("{2}", 2, 7), "2/7");
    // A gift at exactly the reached level counts as taken: with 2 levels done, separators 1 and 2
    // are gone, while 4, 5 and 7 still rest.
    EXPECT_EQ(Card::RestingGifts(bar, 2), (std::vector<bool>{false, false, true, true, true}));
    // The filled part is spent from left to right. Of 3/7, the first two bars take 1/7 each, and
    // the 1/7 left over fills half of the third, whose share is 2/7.
    const auto fills = Card::BarFills(bar.Shares, 3.0f / 7.0f);
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_FLOAT_EQ(fills[0], 1);
    EXPECT_FLOAT_EQ(fills[1], 1);
    EXPECT_NEAR(fills[2], 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(fills[3], 0);
    EXPECT_FLOAT_EQ(fills[4], 0);
}

TEST(BookProgressCard, BarAnimationStopsAtEveryGiftPassed) {
    struct Case {
        const char* Name;
        std::int32_t From;
        std::int32_t To;
        std::vector<Card::Step> Steps;
    };
    const Card::Step pause{Kind::Pause, 0.1f, 0, 0, 0};
    // A fill carries the same 0.3 whether it covers one level or two.
    const auto fill = [](float from, float to) { return Card::Step{Kind::Fill, 0.3f, from, to, 0}; };
    const auto gift = [](std::size_t separator) { return Card::Step{Kind::Gift, 0, 0, 0, separator}; };
    // A gift step holds an index into Separators, not a level. Going from 2 to 5 stops at level 4
    // for gift 2, then at level 5 for gift 3. The separator at the starting level is not repeated,
    // so 2 to 3 has no gift.
    const std::vector<Case> cases = {
        {"onto a gift", 3, 4, {fill(3, 4), pause, gift(2)}},
        {"between gifts", 2, 3, {fill(2, 3)}},
        {"first level", 0, 1, {fill(0, 1), pause, gift(0)}},
        {"past two gifts", 2, 5, {fill(2, 4), pause, gift(2), fill(4, 5), pause, gift(3)}},
        {"clamped to the chapter", 5, 9, {fill(5, 7), pause, gift(4)}},
        {"no change", 4, 4, {}},
        {"backwards", 5, 3, {}},
    };
    const auto bar = Card::Chapter(Prepared(Seven), 0).value();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Card::GetAnimation(bar, c.From, c.To), c.Steps);
    }
}

TEST(BookProgressCard, FirstStateAndAnimationFollowTheRecord) {
    struct Case {
        const char* Name;
        // The first number is a level index across the whole book, from 0. With an animation
        // pending, index 7 first shows {0, 6} and then moves to {1, 0}. A completed book stays at
        // index 13, so its previous and current positions are the same, and its completed view
        // waits until nothing is pending.
        Card::ProgressFlags Flags;
        std::optional<Position> Shown;
        bool CompletedView;
        bool Animates;
        Position Previous;
        Position Current;
        Card::CrossFade Fade;
        std::size_t Gifts;
    };
    using Fade = Card::CrossFade;
    // Two chapters of seven levels, the last level index 13.
    const std::vector<Case> cases = {
        {"fourth level won", {4, false, true}, Position{0, 3}, false, true, {0, 3}, {0, 4}, Fade::None, 1},
        {"third level won", {3, false, true}, Position{0, 2}, false, true, {0, 2}, {0, 3}, Fade::None, 0},
        {"chapter closed",
         {7, false, true},
         Position{0, 6},
         false,
         true,
         {0, 6},
         {1, 0},
         Fade::NextChapter,
         1},
        {"book closed", {13, true, true}, Position{1, 6}, false, true, {1, 6}, {1, 6}, Fade::Completed, 1},
        {"nothing pending", {4, false, false}, Position{0, 4}, false, false, {}, {}, Fade::None, 0},
        {"completed, nothing pending", {13, true, false}, Position{1, 6}, true, false, {}, {}, Fade::None, 0},
        {"index past the book", {40, false, false}, std::nullopt, false, false, {}, {}, Fade::None, 0},
    };
    const SegmentBalance segment = Prepared(Seven + Seven);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto shown = Card::Show(segment, c.Flags);
        EXPECT_EQ(shown.Position, c.Shown);
        EXPECT_EQ(shown.CompletedView, c.CompletedView);
        EXPECT_EQ(shown.HasAnimation, c.Animates);
        if (!c.Animates) {
            continue;
        }
        const auto launch = Card::LaunchAnimation(segment, c.Flags);
        ASSERT_TRUE(launch.has_value());
        EXPECT_EQ(launch->Previous, c.Previous);
        EXPECT_EQ(launch->Current, c.Current);
        EXPECT_EQ(launch->Fade, c.Fade);
        // The count is signed, so the expected number is cast from size_t to keep the comparison
        // between signed types.
        EXPECT_EQ(std::ranges::count(launch->Steps, Kind::Gift, &Card::Step::What),
                  static_cast<long>(c.Gifts));
    }
    // The level before the first has no position: nothing to animate.
    EXPECT_FALSE(Card::LaunchAnimation(segment, {0, false, true}).has_value());
}

TEST(BookProgressCard, BadgeShowsAtOnceOnlyWithoutItsFadeIn) {
    const SegmentBalance segment = Prepared(Seven);
    // The last two flags ask for the badge and for its fade-in. A pending fade-in keeps the badge
    // hidden at first.
    EXPECT_TRUE(Card::Show(segment, {2, false, false, true, false}).BadgeVisible);
    EXPECT_FALSE(Card::Show(segment, {2, false, false, true, true}).BadgeVisible);
    EXPECT_FALSE(Card::Show(segment, {2, false, false, false, false}).BadgeVisible);
}

// A gift's way from the bar to the card's middle bows to the left of the
// straight way by a third of its height, and is walked at an even speed.
TEST(BookGiftFlight, TheWayBowsLeftByAThirdOfItsHeightAndIsWalkedEvenly) {
    using Engine::Vector3;
    struct Case {
        const char* Name;
        Vector3 From, To;
        std::array<Vector3, 3> Waypoints;
    };
    // For {30, 40} the points at one and two thirds are {10, 40/3} and {20, 80/3}. Both move by
    // 40/3 along the left-hand normal {-0.8, 0.6}, that is by {-32/3, 8}, which gives {-2/3, 64/3}
    // and {28/3, 104/3}. The end point does not move.
    const Case cases[] = {
        {"level: no bow", {0, 0, 0}, {90, 0, 0}, {{{30, 0, 0}, {60, 0, 0}, {90, 0, 0}}}},
        {"straight up: pushed left by a third of 30",
         {0, 0, 0},
         {0, 30, 0},
         {{{-10, 10, 0}, {-10, 20, 0}, {0, 30, 0}}}},
        {"up and right",
         {0, 0, 0},
         {30, 40, 0},
         {{{-2.0f / 3, 64.0f / 3, 0}, {28.0f / 3, 104.0f / 3, 0}, {30, 40, 0}}}},
        {"too short to bow",
         {5, 5, 0},
         {5, 5.0005f, 0},
         {{{5, 5.0001667f, 0}, {5, 5.0003333f, 0}, {5, 5.0005f, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto points = GiftFlightPath::Waypoints(c.From, c.To);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(points[i].x, c.Waypoints[i].x, 1e-3f) << i;
            EXPECT_NEAR(points[i].y, c.Waypoints[i].y, 1e-3f) << i;
        }
        const std::vector<Vector3> path{c.From, points[0], points[1], points[2]};
        const auto line = GiftFlightPath::Sample(path, 10);
        // Neighbouring segments share their joint, so the line has 3 * 10 + 1 points and path
        // point i sits at index i * 10.
        ASSERT_EQ(line.size(), 31u) << "10 steps in each of 3 segments";
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(line[i * 10], path[i]) << "the spline passes every point";
        }
        EXPECT_EQ(GiftFlightPath::At(line, 0), c.From);
        EXPECT_EQ(GiftFlightPath::At(line, 1), c.To);
        EXPECT_EQ(GiftFlightPath::At(line, 2), c.To) << "held at the end";
    }
    // Even speed: on a straight way the middle of the time is the middle of it.
    const auto line = GiftFlightPath::Sample({{0, 0, 0}, {30, 0, 0}, {60, 0, 0}, {90, 0, 0}}, 10);
    EXPECT_NEAR(GiftFlightPath::At(line, 0.5f).x, 45, 0.01f);
    EXPECT_NEAR(GiftFlightPath::At(line, 0.25f).x, 22.5f, 0.01f);
    // Empty input is allowed at both stages: no path gives an empty line, and At answers an empty
    // line with the zero vector.
    EXPECT_TRUE(GiftFlightPath::Sample({}, 10).empty());
    EXPECT_EQ(GiftFlightPath::At({}, 0.5f), Vector3::zero());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
