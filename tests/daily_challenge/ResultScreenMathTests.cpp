// The daily result screens' arithmetic: the lose title's percentage, the
// cards' order and places with their spacers, their fade times, and what
// scrolling does to the edge gradients, the rays and the level preview.
#include "daily_challenge/ui/result/DailyChallengeResultScreenMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace M = DailyChallengeResultScreenMath;

TEST(ResultScreenMath, TheLosePercentRoundsDownWithinZeroToAHundred) {
    struct Case {
        float Progress;
        int Percent;
    };
    // 0.456 gives 45.6 and shows 45, and 0.999 gives 99.9 and shows 99, so an almost finished
    // level does not read 100. NaN needs its own case: its comparisons with numbers are false, so
    // a plain clamp can let it through, and converting it to int is undefined.
    for (const Case& c : {Case{0.456f, 45}, Case{1.0f, 100}, Case{0, 0}, Case{0.999f, 99}, Case{1.7f, 100},
                          Case{-0.2f, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0},
                          Case{std::numeric_limits<float>::infinity(), 100}}) {
        SCOPED_TRACE(c.Progress);
        EXPECT_EQ(M::LosePercent(c.Progress), c.Percent);
    }
}

TEST(ResultScreenMath, CardsShowByPriorityEachFollowedByItsSpacer) {
    // Priorities 30, 10, 20 show as 10, 20, 30.
    EXPECT_EQ(M::OrderByPriority({30, 10, 20}), (std::vector<int>{1, 2, 0}));
    // The result holds indices into the input, not priorities. The two cards of priority 1 sit at
    // 1 and 3 and come first, then the two of priority 5 at 0 and 2. An unstable sort could swap
    // either pair.
    EXPECT_EQ(M::OrderByPriority({5, 1, 5, 1}), (std::vector<int>{1, 3, 0, 2}))
        << "equal priorities keep their order";
    EXPECT_TRUE(M::OrderByPriority({}).empty());

    // Current and Older count the cards of the two kits, and the two lists hold the child indices
    // expected for cards and spacers.
    struct Case {
        const char* Name;
        int Current, Older, Spacers;
        std::vector<int> Cards, SpacerPlaces;
    };
    // The content held 2 children (the result's own rows) before the cards.
    for (const Case& c :
         {Case{"three current cards: the list ends with a spacer", 3, 0, 3, {2, 4, 6}, {3, 5, 7}},
          Case{"with older cards the last has none", 1, 2, 2, {2, 4, 6}, {3, 5}},
          Case{"one older card alone", 0, 1, 0, {2}, {}}, Case{"no cards", 0, 0, 0, {}, {}}}) {
        SCOPED_TRACE(c.Name);
        // Three current cards take three spacers, while one current and two older cards also make
        // three but take two. With a single older card that leaves none.
        EXPECT_EQ(M::SpacerCount(c.Current, c.Older), c.Spacers);
        // Two children come first, so the first card sits at 2, its spacer at 3 and the next card
        // at 4. Cards advance by two because a spacer lies between neighbours.
        const M::Placement placed = M::Place(2, c.Current + c.Older, c.Spacers);
        EXPECT_EQ(placed.CardSibling, c.Cards);
        EXPECT_EQ(placed.SpacerSibling, c.SpacerPlaces);
    }
}

TEST(ResultScreenMath, ACardWithItsOwnAnimationPushesTheNextFadeTwoTenthsLater) {
    // True marks a card with its own animation. The first starts at 0.6 s and pushes the second to
    // 0.8 s. The second is unmarked, so the third shares 0.8 s, and the third pushes the fourth to
    // 1.0 s.
    const std::vector<float> starts = M::FadeStarts({true, false, true, false});
    // Stops the test on a wrong size, since the lines below index up to 3.
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_FLOAT_EQ(starts[0], 0.6f);
    EXPECT_FLOAT_EQ(starts[1], 0.8f) << "the second fade starts 0.2 s after the first's";
    EXPECT_FLOAT_EQ(starts[2], 0.8f) << "a shared one does not push";
    EXPECT_FLOAT_EQ(starts[3], 1.0f);
}

TEST(ResultScreenMath, ScrollingFadesTheEdgesTheRaysAndShrinksThePreview) {
    struct Gradients {
        float Position, Content, Viewport, Top, Bottom;
    };
    // Position 1 is the top of the list and 0 its bottom. With content 500 in a viewport of 400,
    // 100 units are hidden, so 0.9 means 10 units scrolled and a half visible top gradient.
    // Content of 300 fits, and neither edge shows a gradient.
    for (const Gradients& c : {Gradients{1, 500, 400, 0, 1}, Gradients{0, 500, 400, 1, 0},
                               Gradients{0.9f, 500, 400, 0.5f, 1}, Gradients{0.5f, 300, 400, 0, 0}}) {
        SCOPED_TRACE(c.Position);
        const auto [top, bottom] = M::EdgeGradientAlphas(c.Position, c.Content, c.Viewport);
        EXPECT_NEAR(top, c.Top, 1e-5f);
        EXPECT_NEAR(bottom, c.Bottom, 1e-5f);
    }
    EXPECT_FLOAT_EQ(M::RaysAlpha(10, 10), 1);
    // The alpha falls by the distance travelled: 0.25 away leaves 0.75. The next line moves 2
    // units the other way, so the direction does not matter and the result is held at 0.
    EXPECT_FLOAT_EQ(M::RaysAlpha(10, 10.25f), 0.75f);
    EXPECT_FLOAT_EQ(M::RaysAlpha(10, 8), 0) << "one world unit of travel clears them";

    // A 90 high frame: full size while its bottom lies 61 or more below the top edge.
    EXPECT_FLOAT_EQ(M::LevelPreviewScale(500, 400, 90), 1);
    EXPECT_FLOAT_EQ(M::LevelPreviewScale(500, 439.5f, 90), 0.5f);
    EXPECT_FLOAT_EQ(M::LevelPreviewScale(500, 480, 90), 0.4f) << "never below 0.4";

    // The list can travel 600 - 400 = 200 units and the card lies 300 - 200 = 100 below the
    // centre. That is half of the travel, so the position goes from 1 to 0.5.
    EXPECT_FLOAT_EQ(M::ScrollPositionToCentre(1, 300, 200, 600, 400), 0.5f)
        << "a card below the centre scrolls down";
    // The card lies 600 above the centre, three times the travel of 200, so 0.2 + 3 is cut back to
    // 1.
    EXPECT_FLOAT_EQ(M::ScrollPositionToCentre(0.2f, 300, 900, 600, 400), 1) << "held to the top";
    // Content and viewport are equal, so the travel is 0 and dividing by it would give no usable
    // position. The current one is returned instead.
    EXPECT_FLOAT_EQ(M::ScrollPositionToCentre(0.7f, 300, 200, 400, 400), 0.7f)
        << "a list that cannot scroll stays";
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
