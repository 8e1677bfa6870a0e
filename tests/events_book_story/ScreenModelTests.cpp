// The book screen's model: pages for a level, what a return replays, the
// buttons' states, the level chain's window, the bar's stops and the page
// turn's arc and swipes, on compact books ("p" opens a piece, "c" closes
// the chapter with one).
#include "BookTestSupport.h"
#include "events/book_story/balance/BookStoryBalance.h"
#include "events/book_story/ui/screen/BookPagesData.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace BookScreenModel;
using namespace Testing;
using State = EventsBookStoryPageState;

SegmentBalance Prepared(const std::string& marks) {
    SegmentBalance segment;
    segment.Levels = Levels(marks);
    // Groups the levels into chapters, which the pages and LevelsByChapter depend on; a segment
    // with only its level list filled is not enough.
    BookStoryBalance::Prepare(segment);
    return segment;
}
// Chapters of six: a plain level, then five pieces.
const std::string Six = ".ppppc";

// Three pictures are passed whatever the number of chapters, and the level being played always
// stands at half progress, the 0.5 that the replay test finds again.
EventsBookStoryPagesData Pages(const std::string& marks, std::int32_t level, bool completed = false) {
    return GetPagesData(Prepared(marks), {"one", "two", "three"}, level, 0.5f, completed);
}

std::vector<State> StatesOf(const EventsBookStoryPagesData& pages) {
    std::vector<State> states;
    for (const auto& page : pages.Pages) {
        states.push_back(page.State);
    }
    return states;
}

// With six levels to a chapter, level 8 lies on page 1 at index 2, and level 12 on page 2 at index
// 0. A completed book keeps its last level, 17, as the current one, so it still opens page 2 at
// index 5, but no page is left in progress.
TEST(BookScreenModel, PagesAreFinishedBeforeTheCurrentChapterInProgressAtItAndLockedAfter) {
    struct Case {
        const char* Name;
        std::int32_t Level;
        bool Completed;
        std::vector<State> States;
        std::int32_t Open;
        std::int32_t OnPage;
    };
    for (const Case& c : {
             Case{"first level", 0, false, {State::InProgress, State::Locked, State::Locked}, 0, 0},
             Case{"inside the second chapter",
                  8,
                  false,
                  {State::Finished, State::InProgress, State::Locked},
                  1,
                  2},
             Case{"first level of the last",
                  12,
                  false,
                  {State::Finished, State::Finished, State::InProgress},
                  2,
                  0},
             Case{"completed", 17, true, {State::Finished, State::Finished, State::Finished}, 2, 5},
         }) {
        SCOPED_TRACE(c.Name);
        const auto pages = Pages(Six + Six + Six, c.Level, c.Completed);
        EXPECT_EQ(StatesOf(pages), c.States);
        EXPECT_EQ(pages.OpenPageIndex, c.Open);
        EXPECT_EQ(pages.CurrentLevelIndexOnPage, c.OnPage);
        // Pictures are handed out by page position, so page 1 gets the second one whatever its
        // state.
        EXPECT_EQ(pages.Pages[1].PictureSprite, "two");
        EXPECT_EQ(pages.Pages[1].Levels.size(), 6U);
    }
}

// The current level is the one still to be won, so the last level won is the one before it: at
// level 1, a last award of -1 leaves level 0 to replay and an award of 0 leaves nothing. In a
// completed book the current level, 11, is itself won, so the comparison is with 11 and not with
// 10.
TEST(BookScreenModel, ProgressToShowComparesWithTheLastLevelReplayed) {
    struct Case {
        const char* Name;
        std::int32_t Current;
        bool Completed;
        std::int32_t LastAwarded;
        bool Shows;
    };
    for (const Case& c : {
             Case{"nothing won yet", 0, false, -1, false},
             Case{"one level won since", 1, false, -1, true},
             Case{"replayed already", 1, false, 0, false},
             Case{"three won since", 4, false, 0, true},
             Case{"the last level won: completed", 11, true, 10, true},
             Case{"completed and replayed", 11, true, 11, false},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(HasProgressToShow(c.Current, 12, c.Completed, c.LastAwarded), c.Shows);
    }
}

// Pieces are counted from the previous level up to, but not including, the current one. Level 8
// after level 5 covers 5, 6 and 7: a piece, a plain level and a piece, which makes two and so the
// fast replay. Level 1 after level 0 covers one plain level and no piece, which stays normal. When
// the book is completed the last level counts as well.
TEST(BookScreenModel, OnePieceGivesTheNormalReplayTwoOrMoreTheFastOne) {
    struct Case {
        const char* Name;
        std::int32_t Level;
        std::int32_t PrevPage;
        std::int32_t PrevLevel;
        bool Completed;
        bool Fast;
    };
    for (const Case& c : {
             Case{"a plain level won", 1, 0, 0, false, false},
             Case{"one piece", 2, 0, 1, false, false},
             Case{"two pieces", 3, 0, 1, false, true},
             Case{"across a chapter's end", 8, 0, 5, false, true},
             Case{"the book's last piece", 11, 1, 5, true, false},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(
            NeedFastAnimation(Pages(Six + Six, c.Level, c.Completed), c.PrevPage, c.PrevLevel, c.Completed),
            c.Fast);
    }
}

TEST(BookScreenModel, AReplayPassesEveryPageWonAndStopsOnAChapterJustFinished) {
    // Levels 4 and 5 of the first chapter, then 0 and 1 of the second.
    const auto across = PlanReplay(Pages(Six + Six + Six, 8), 0, 4, false);
    ASSERT_EQ(across.Pages.size(), 2U);
    EXPECT_FALSE(across.PageJustFinished);
    EXPECT_EQ(across.Pages[0].Pieces, (std::vector<std::int32_t>{4, 5}));
    EXPECT_TRUE(across.Pages[0].Finishes);
    EXPECT_FALSE(across.Pages[0].TurnBefore);
    EXPECT_EQ(across.Pages[1].Prev, 0);
    // Current is the end of the range and is not itself won: levels 0 and 1 are passed, and as 0
    // is plain, only 1 appears among the pieces.
    EXPECT_EQ(across.Pages[1].Current, 2);
    EXPECT_FLOAT_EQ(across.Pages[1].Progress, 0.5f);
    EXPECT_TRUE(across.Pages[1].TurnBefore) << "the finished chapter turns away first";
    EXPECT_EQ(across.Pages[1].Pieces, (std::vector<std::int32_t>{1}));

    // Level 6 is the first of the second chapter with nothing won there yet, so the plan stays on
    // the page that was just completed.
    const auto justFinished = PlanReplay(Pages(Six + Six, 6), 0, 5, false);
    ASSERT_EQ(justFinished.Pages.size(), 1U) << "nothing won in the next chapter: no turn";
    EXPECT_TRUE(justFinished.PageJustFinished);
    EXPECT_EQ(justFinished.Pages[0].Pieces, (std::vector<std::int32_t>{5}));

    const auto completed = PlanReplay(Pages(Six + Six, 11, true), 1, 4, true);
    ASSERT_EQ(completed.Pages.size(), 1U);
    // One past the last index, 5, so that the same range rule also takes in the final level.
    EXPECT_EQ(completed.Pages[0].Current, 6) << "a completed book replays to its last level";
    EXPECT_TRUE(completed.Pages[0].Finishes);
}

// The states have a ranking. A completed book gives Finished even when a chapter was just
// finished, a chapter just finished gives NextPage even on the page in progress, and only then
// does the page on screen decide between Play and the way back.
TEST(BookScreenModel, TheMainButtonFollowsTheBookAndThePageOnScreen) {
    struct Case {
        const char* Name;
        std::int32_t Level;
        bool Completed;
        std::int32_t OpenPage;
        bool JustFinished;
        MainButtonState State;
        const char* Caption;
    };
    for (const Case& c : {
             Case{"the page in progress", 7, false, 1, false, MainButtonState::Play, "um_book_play"},
             Case{"a finished page", 7, false, 0, false, MainButtonState::ToTheCurrentPage,
                  "um_book_story_return"},
             Case{"a locked page", 7, false, 2, false, MainButtonState::ToTheCurrentPage,
                  "um_book_story_return"},
             Case{"a chapter just finished", 6, false, 1, true, MainButtonState::NextPage,
                  "um_book_story_next"},
             Case{"the whole book", 17, true, 0, true, MainButtonState::Finished, ""},
         }) {
        SCOPED_TRACE(c.Name);
        auto pages = Pages(Six + Six + Six, c.Level, c.Completed);
        // Stands in for the reader leafing to another page; the model itself opens the page of the
        // current level.
        pages.OpenPageIndex = c.OpenPage;
        const auto state = MainButtonStateFor(pages, c.JustFinished);
        EXPECT_EQ(state, c.State);
        // Compares the characters, since equal captions need not share one address.
        EXPECT_STREQ(MainButtonCaption(state), c.Caption);
    }
}

TEST(BookScreenModel, PageButtonsHideAtTheBooksEnds) {
    const auto three = Pages(Six + Six + Six, 0);
    // The first value is the button back, the second the button forward.
    EXPECT_EQ(PageButtonsFor(three, 0), (PageButtons{false, true}));
    EXPECT_EQ(PageButtonsFor(three, 1), (PageButtons{true, true}));
    EXPECT_EQ(PageButtonsFor(three, 2), (PageButtons{true, false}));
    EXPECT_EQ(PageButtonsFor(Pages(Six, 0), 0), (PageButtons{false, false})) << "a one-page book";
}

// Windows advance in steps of five markers: level 7 falls in the one starting at 5. Level 11 would
// start a window at 10, but only two levels are left there, so it is pulled back to 7 and stays
// full. The two flags tell whether levels lie before and after the window.
TEST(BookScreenModel, TheChainShowsTheWindowOfTheCurrentLevel) {
    using L = MarkerLook;
    struct Case {
        const char* Name;
        std::int32_t Current;
        bool First;
        bool Last;
        std::vector<ChainMarker> Markers;
    };
    for (const Case& c : {
             Case{"first window",
                  2,
                  false,
                  true,
                  {{0, L::Finished}, {1, L::Finished}, {2, L::InProgress}, {3, L::Locked}, {4, L::Locked}}},
             Case{"level 7 of 12",
                  7,
                  true,
                  true,
                  {{5, L::Finished}, {6, L::Finished}, {7, L::InProgress}, {8, L::Locked}, {9, L::Locked}}},
             Case{"level 11: the last five",
                  11,
                  true,
                  false,
                  {{7, L::Finished},
                   {8, L::Finished},
                   {9, L::Finished},
                   {10, L::Finished},
                   {11, L::InProgress}}},
             Case{"the chapter finished",
                  12,
                  true,
                  false,
                  {{7, L::Finished},
                   {8, L::Finished},
                   {9, L::Finished},
                   {10, L::Finished},
                   {11, L::Finished}}},
         }) {
        SCOPED_TRACE(c.Name);
        // A current level equal to the count, 12 here, means the chapter is finished: no marker is
        // in progress and the window stays on the last five.
        const auto chain = ChainFor(c.Current, 12, 5);
        EXPECT_EQ(chain.FirstSegment, c.First);
        EXPECT_EQ(chain.LastSegment, c.Last);
        EXPECT_EQ(chain.Markers, c.Markers);
    }
    // Ten levels over five markers: the last window starts at 5.
    EXPECT_FALSE(ChainFor(6, 10, 5).LastSegment);
    // Level 4 is still in the window from 0 to 4, so five more levels follow it.
    EXPECT_TRUE(ChainFor(4, 10, 5).LastSegment);
}

TEST(BookScreenModel, RingsAndBarsShowTheirValues) {
    // The ends are treated apart: very small values draw nothing, values just below full are held
    // at 0.975, and only exactly 1 closes the ring.
    EXPECT_FALSE(RingValue(0.05f).has_value()) << "too little to draw";
    EXPECT_FLOAT_EQ(RingValue(0.99f).value(), 0.975f) << "a nearly full arc keeps its gap";
    EXPECT_FLOAT_EQ(RingValue(1.0f).value(), 1.0f);
    EXPECT_FLOAT_EQ(RingValue(0.5f).value(), 0.5f);

    SegmentBalance ten = Prepared(".p.p.p.p.c");
    // Chapters are numbered from 1, so this is the first and only one.
    const auto stops = BarStops(ten.LevelsByChapter.at(1));
    ASSERT_EQ(stops.size(), 5U);
    float sum = 0;
    // Percent is the share of a single stop, while Levels counts from the chapter's start. Each
    // piece here ends a pair of levels, so every stop adds 20 percent and the counts run 2, 4, 6,
    // 8, 10.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        sum += stops[i].Percent;
        EXPECT_NEAR(sum, 20.f * static_cast<float>(i + 1), 0.001f);
        EXPECT_EQ(stops[i].Levels, 2 * static_cast<int>(i + 1));
    }
    // The pieces are at 0, 1, 3, 4 and 6, so the last stop counts seven levels, and the two plain
    // ones after it add none.
    const auto trailing = Levels("pp.pp.p..");
    const auto last = BarStops({trailing.begin(), trailing.end()});
    ASSERT_EQ(last.size(), 5U) << "levels after the last piece make no stop";
    EXPECT_EQ(last.back().Levels, 7);

    EXPECT_FLOAT_EQ(CorrectedProgress(1, 80, 100), 1) << "a narrower line still ends full";
    // Progress is scaled by the line's width over the root's: 0.5 * 80 / 100 is 0.4. A value of 1
    // is left out of that scaling, as it would otherwise end at 0.8, and a root width of 0 is
    // never divided by.
    EXPECT_FLOAT_EQ(CorrectedProgress(0.5f, 80, 100), 0.4f);
    EXPECT_FLOAT_EQ(CorrectedProgress(0, 80, 100), 0);
    EXPECT_FLOAT_EQ(CorrectedProgress(0.5f, 80, 0), 0.5f) << "no root width: unchanged";
}

// Direction decides, not distance: a drag of 3 already turns the page, while an exact diagonal
// turns nothing. For right-to-left books the same finger movement gives the opposite turn.
TEST(BookScreenModel, OnlyAMostlyHorizontalSwipeTurnsAndRightToLeftBooksTurnTheOtherWay) {
    struct Case {
        const char* Name;
        float Dx;
        float Dy;
        bool Rtl;
        Swipe Asked;
    };
    for (const Case& c : {
             Case{"finger left: next", -300, 10, false, Swipe::Next},
             Case{"finger right: previous", 300, 0, false, Swipe::Previous},
             Case{"short but horizontal", -3, 0, false, Swipe::Next},
             Case{"45 degrees", 100, 100, false, Swipe::None},
             Case{"vertical", 0, -300, false, Swipe::None},
             Case{"no movement", 0, 0, false, Swipe::None},
             Case{"Arabic, finger right: next", 300, 0, true, Swipe::Next},
             Case{"Arabic, finger left: previous", -300, 0, true, Swipe::Previous},
         }) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SwipeFor(c.Dx, c.Dy, c.Rtl), c.Asked);
    }
    EXPECT_TRUE(IsScrollGesture(5, -40));
    EXPECT_FALSE(IsScrollGesture(40, -5)) << "a sideways drag does not scroll the story";
    // An even diagonal does not scroll either, so such a drag is neither a page turn nor a scroll.
    EXPECT_FALSE(IsScrollGesture(30, 30));
}

// Coordinates start at the middle of the panel with y pointing up. For 600 by 400 the bottom
// corners are at (300, -200) and (-300, -200), and over the gutter the arc reaches -100.
TEST(BookScreenModel, TheCornerRisesOverTheGutterAndStaysWithinThePage) {
    constexpr float W = 600;
    constexpr float H = 400;
    const auto arc = FlipArc::ForPanel(W, H).value();
    EXPECT_FLOAT_EQ(arc.Y(W / 2), -H / 2) << "from the bottom right corner";
    EXPECT_FLOAT_EQ(arc.Y(0), -H / 4) << "over the gutter";
    EXPECT_FLOAT_EQ(arc.Y(-W / 2), -H / 2) << "to the bottom left corner";
    EXPECT_FALSE(FlipArc::ForPanel(0, H).has_value()) << "a panel of no width turns nothing";

    // The two limits of the paper: the corner can be no farther from the gutter's bottom end than
    // the page is wide, 300, and no farther from its top end than the page's diagonal, hypot(300,
    // 400) = 500.
    const float radius1 = W / 2;
    const float radius2 = std::hypot(W / 2, H);
    // The grid reaches twice as far as the panel's edges, so it includes points that have to be
    // pulled back onto the page. The small allowance covers float rounding.
    for (float x = -W; x <= W; x += 50) {
        for (float y = -H; y <= H; y += 50) {
            const Point corner = CornerPosition({x, y}, W, H);
            EXPECT_LE(std::hypot(corner.X, corner.Y + H / 2), radius1 + 0.01f) << x << "," << y;
            EXPECT_LE(std::hypot(corner.X, corner.Y - H / 2), radius2 + 0.01f) << x << "," << y;
        }
    }
    // About 112 from the gutter's bottom end and 364 from its top, inside both limits, so the
    // point must come back unchanged.
    const Point inside = CornerPosition({100, -150}, W, H);
    EXPECT_FLOAT_EQ(inside.X, 100);
    EXPECT_FLOAT_EQ(inside.Y, -150);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
