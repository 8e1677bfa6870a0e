// The leaderboard's pooled list, row layout and prize strip measures.

#include "tournaments/ui/leaderboard/LeaderboardListGeometry.h"
#include "tournaments/ui/leaderboard/LeaderboardsPrizesLayout.h"
#include "tournaments/ui/leaderboard/PlayerEntryLayout.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Scroll::LeaderboardListGeometry;
using Scroll::RowReplacement;
using Scroll::RowWindow;

// Both ends are included, as in RowWindow, so Range(0, 10) gives eleven rows and stands for the
// window {0, 10}. A from above to gives an empty vector.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) {
        out.push_back(i);
    }
    return out;
}

TEST(LeaderboardList, TheWindowHoldsTheRowsInsideTheViewportAndItsMargins) {
    // Rows are 100 tall and a window includes both its ends. At 1234 the viewport covers 1234 to
    // 2234, so rows 12 to 22. At 1204 row 11, which ends at 1200, is still kept: the margin above
    // is wider than 4 units, yet too narrow to keep that row at 1234. A drag to -300 counts as the
    // top; taken as it is, the lower edge would lie at 700 and the window would end too early.
    const struct {
        const char* Name;
        float Viewport;
        int Count;
        float ContentY;
        std::optional<RowWindow> Window;
        float ContentHeight;
    } cases[] = {
        {"fifty rows scrolled to 1234", 1000, 50, 1234, RowWindow{12, 22}, 5008},
        {"at the top", 1000, 50, 0, RowWindow{0, 10}, 5008},
        {"the margin above reaches the row before", 1000, 50, 1204, RowWindow{11, 22}, 5008},
        {"three rows in a ten-row viewport", 1000, 3, 0, RowWindow{0, 2}, 308},
        {"dragged above the top", 1000, 50, -300, RowWindow{0, 10}, 5008},
        {"one row", 1000, 1, 0, RowWindow{0, 0}, 108},
        {"empty data", 1000, 0, 0, std::nullopt, 8},
        {"a viewport not yet laid out", 0, 50, 0, std::nullopt, 5008},
    };
    for (const auto& c : cases) {
        const LeaderboardListGeometry list(100, c.Viewport, c.Count);
        // No window is nullopt and not a pair of equal numbers, because {0, 0} already means one
        // row.
        EXPECT_EQ(list.WindowAt(c.ContentY), c.Window) << c.Name;
        // The height is 100 for each row plus 8, so 50 rows give 5008 and an empty board still has
        // 8. It depends on the count alone: a viewport of no height changes nothing here.
        EXPECT_EQ(list.ContentHeight(), c.ContentHeight) << c.Name;
    }
}

TEST(LeaderboardList, ScrollingTouchesOnlyTheRowsThatEnterOrLeave) {
    const LeaderboardListGeometry list(100, 1000, 1000);
    // A small scroll: one row leaves at the top, two come in at the bottom.
    auto step = list.Update(RowWindow{12, 22}, 1334, false);
    // Row 12 ends at 1300, too far above 1334 for the margin, and the lower edge at 2334 lies in
    // row 23.
    EXPECT_EQ(step.Window, (RowWindow{13, 23}));
    EXPECT_EQ(step.Released, std::vector<int>{12});
    EXPECT_EQ(step.Spawned, std::vector<int>{23});
    // Rows 13 to 22 stay on screen with what they already show, so only the spawned row needs its
    // contents.
    EXPECT_FALSE(step.ConfigureAll);
    // After a data change every row of the window is configured again.
    EXPECT_TRUE(list.Update(RowWindow{12, 22}, 1334, true).ConfigureAll);

    // A jump from the top to row 500: every old row goes back to the pool
    // before the new window spawns as many, so the pool needs no new row.
    step = list.Update(RowWindow{0, 10}, 50000, false);
    // The margin above still reaches row 499, which ends exactly at 50000, and the lower edge at
    // 51000 is where row 510 starts: twelve rows in all.
    EXPECT_EQ(step.Window, (RowWindow{499, 510}));
    EXPECT_EQ(step.Released, Range(0, 10));
    EXPECT_EQ(step.Spawned, Range(499, 510));
    // The two windows share no row, so the whole window is configured although the data did not
    // change.
    EXPECT_TRUE(step.ConfigureAll);
    // Twelve spawned rows against 11 + 1. The extra one appears when the margin above and the
    // lower edge each catch a row at once, and this bound is what keeps the pool small. The cast
    // avoids comparing a signed with an unsigned number.
    EXPECT_LE(step.Spawned.size(), static_cast<std::size_t>(list.EntriesAmountInViewport() + 1));

    // The first fill spawns the whole window; data that empties releases it.
    step = list.Update(std::nullopt, 0, false);
    // An old window of nullopt means that nothing is shown yet, so the whole new window counts as
    // entering.
    EXPECT_EQ(step.Spawned, Range(0, 10));
    const LeaderboardListGeometry empty(100, 1000, 0);
    step = empty.Update(RowWindow{0, 10}, 0, false);
    // The rows to release come from the old window as it was, not cut to the new count of 0;
    // otherwise the eleven views would stay behind.
    EXPECT_EQ(step.Released, Range(0, 10));
    EXPECT_TRUE(step.Spawned.empty());
    // A viewport of no height creates nothing whatever arrives.
    const LeaderboardListGeometry flat(100, 0, 50);
    EXPECT_TRUE(flat.Update(std::nullopt, 0, true).Spawned.empty());
}

TEST(LeaderboardList, ScrollTargetsCentreAPlaceAndAShortBoardTargetsTheTop) {
    const LeaderboardListGeometry list(100, 1000, 50);
    EXPECT_EQ(list.EntriesShiftToCenter(), 5);
    EXPECT_EQ(list.EntriesAmountInViewport(), 11);
    // Row 25 is centred by putting row 20 at the top: five rows above it take 500 of the 1000
    // units.
    const int target = 25 - list.EntriesShiftToCenter();
    EXPECT_EQ(target, 20);
    // The normalized position is 1 at the top and 0 at the bottom. The content can travel 5008 -
    // 1000 = 4008 units and row 20 starts at 2000, which gives about 0.501.
    EXPECT_FLOAT_EQ(list.NormalizedPosForIndex(target), 1 - 2000.0f / 4008);
    // Row 25 lies at -2500 in the content; with the content scrolled by 2000 it is 500 below the
    // viewport's top.
    EXPECT_FLOAT_EQ(list.AnchoredPositionForIndexCentered(25), -500);
    EXPECT_FLOAT_EQ(list.NormalizedPosForIndex(0), 1);
    // Indices outside the board are held to its ends: unheld, row 100 would give 1 - 10000 / 4008,
    // far below 0, and row -3 a value above 1.
    EXPECT_FLOAT_EQ(list.NormalizedPosForIndex(100), 0);
    EXPECT_FLOAT_EQ(list.NormalizedPosForIndex(-3), 1);
    // Index 70 falls back to the last row, 49, at -4900. The parent's position stops at -4000, the
    // 5000 units of rows less the viewport's 1000.
    EXPECT_FLOAT_EQ(list.AnchoredOyPositionForIndex(70), -4900);
    EXPECT_FLOAT_EQ(list.ParentAnchoredOyPositionForIndex(70), -4000);

    // Three rows in a ten-row viewport, one row, no rows, and a board exactly
    // as tall as its viewport cannot scroll: the target is the top, never NaN.
    const struct {
        int Count;
        float Viewport;
    } shortBoards[] = {{3, 1000}, {1, 1000}, {0, 1000}, {10, 1008}};
    for (const auto& c : shortBoards) {
        const LeaderboardListGeometry board(100, c.Viewport, c.Count);
        // A board of 1008 in a viewport of 1008 has a travel of 0, so a plain division for index 0
        // would be 0 / 0. Index 7 also asks for a row that the three smaller boards don't have.
        for (int index : {0, 1, 2, 7}) {
            const float y = board.NormalizedPosForIndex(index);
            EXPECT_FALSE(std::isnan(y)) << c.Count << " rows, index " << index;
            EXPECT_EQ(y, 1) << c.Count << " rows, index " << index;
        }
        EXPECT_FALSE(std::isnan(board.AnchoredPositionForIndexCentered(1))) << c.Count;
    }
}

TEST(LeaderboardList, AReplacementSlidesTheRowsBetweenByTheFallenHeight) {
    const LeaderboardListGeometry list(100, 1000, 50);
    // Moved takes in the row at To but not the one at From: that row is the one being replaced and
    // keeps its own y.
    const struct {
        const char* Name;
        int From;
        int To;
        std::vector<int> Moved;
        float Direction; // of the shift once the gap's height is 0
    } cases[] = {
        {"up from 10 to 3: rows 3 to 9 slide down", 10, 3, Range(3, 9), -1},
        {"down from 3 to 10: rows 4 to 10 slide up", 3, 10, Range(4, 10), 1},
    };
    for (const auto& c : cases) {
        for (float height : {100.0f, 40.0f, 0.0f}) {
            // The height is what is left of the gap: at 100 nothing has moved yet, at 0 the rows
            // have slid one full place.
            const std::optional<RowReplacement> replacement = RowReplacement{c.From, c.To, height};
            for (int i = 0; i < 20; ++i) {
                const bool moved = std::ranges::find(c.Moved, i) != c.Moved.end();
                // For example, from 10 to 3 at height 40, row 5 is shifted by -(100 - 40) and
                // stands at -500 - 60 = -560. More negative is further down.
                const float expected = moved ? c.Direction * (100 - height) : 0;
                EXPECT_FLOAT_EQ(list.RowY(i, replacement), expected - 100.0f * i)
                    << c.Name << ", row " << i << ", height " << height;
            }
        }
        // The content position is corrected by the same amount the other way.
        const std::optional<RowReplacement> half = RowReplacement{c.From, c.To, 50};
        // With half the gap left, rows pushed down by 50 turn 1000 into 950, and rows pulled up by
        // 50 turn it into 1050.
        EXPECT_FLOAT_EQ(LeaderboardListGeometry::CorrectedPosition(1000, 100, half), 1000 + c.Direction * 50)
            << c.Name;
    }
    EXPECT_FLOAT_EQ(list.RowY(7, std::nullopt), -700);
    EXPECT_FLOAT_EQ(LeaderboardListGeometry::CorrectedPosition(1000, 100, std::nullopt), 1000);
}

TEST(LeaderboardList, NoDividerOnThePlayersRowNorAboveThePlayersFinalPlace) {
    // The row above is found from the player's final place, not from where the player's row stands
    // now: with a final place of 7, row 6 has no divider and row 8 keeps its own.
    const struct {
        bool IsPlayer;
        int Pos;
        int PlayerPosFinal;
        bool Divider;
    } cases[] = {{false, 3, 7, true}, {true, 7, 7, false}, {false, 6, 7, false}, {false, 8, 7, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Scroll::RowHasDivider(c.IsPlayer, c.Pos, c.PlayerPosFinal), c.Divider)
            << c.IsPlayer << " " << c.Pos << " " << c.PlayerPosFinal;
    }
}

TEST(LeaderboardRowLayout, IconGiftAndNameMakeRoomAroundTheScore) {
    UI::PlayerEntryLayoutInput full;
    full.ScoreWidth = 40;
    full.SpecialIconWidth = 24;
    full.SpecialIconPaddingToLeft = 4;
    full.SpecialIconPaddingToRight = 4;
    full.GiftWidth = 30;
    full.GiftPaddingToLeft = 6;
    full.GiftPaddingToRight = 6;
    full.AvatarWidth = 40;
    full.AvatarPaddingToRight = 8;
    auto out = UI::LayOutPlayerEntry(full);
    // Both values are dereferenced below, so the test has to stop here if either is empty.
    ASSERT_TRUE(out.SpecialIconX && out.GiftX);
    // Positions run leftwards from the row's right edge: 40 of score and 4 of padding.
    EXPECT_FLOAT_EQ(*out.SpecialIconX, -44);
    // On from the icon's 44: its width 24, its padding 4, the gift's padding 6 and half the gift's
    // width, 15, make 93.
    EXPECT_FLOAT_EQ(*out.GiftX, -93);
    // The gift ends at 93 + 15 = 108; its padding of 6 and a gap of 16 before the name make 130.
    EXPECT_FLOAT_EQ(out.NameOffsetMax.x, -130);
    // The name's usual start at 68, then the avatar's 40 and its padding of 8.
    EXPECT_FLOAT_EQ(out.NameOffsetMin.x, 116);
    EXPECT_FLOAT_EQ(out.NameOffsetMax.y, 10);
    EXPECT_FLOAT_EQ(out.NameOffsetMin.y, -10);

    // Avatars off: no avatar view and no gift, the name starts at 68.
    UI::PlayerEntryLayoutInput bare;
    bare.ScoreWidth = 40;
    out = UI::LayOutPlayerEntry(bare);
    EXPECT_FALSE(out.SpecialIconX || out.GiftX);
    EXPECT_FLOAT_EQ(out.NameOffsetMin.x, 68);
    // With neither icon nor gift only the score's 40 and the gap of 16 remain.
    EXPECT_FLOAT_EQ(out.NameOffsetMax.x, -56);
    // A score label moved in from the right edge moves icon and gift with it.
    full.ScoreX = -10;
    out = UI::LayOutPlayerEntry(full);
    EXPECT_FLOAT_EQ(*out.SpecialIconX, -54);
    EXPECT_FLOAT_EQ(*out.GiftX, -103);
}

TEST(LeaderboardPrizesStrip, StretchesOnNarrowScreensAndIsCentredFromItsWidthAndMargins) {
    // A strip of 359 with a margin of 8 on both sides needs exactly 375, so 374.9 still stretches
    // and 375 is the first width that centres it.
    const struct {
        float RootWidth;
        bool Stretched;
    } cases[] = {{360, true}, {374.9f, true}, {375, false}, {768, false}};
    for (const auto& c : cases) {
        const auto placed = UI::LeaderboardsPrizesLayout::StripPlacement(c.RootWidth, 359);
        EXPECT_EQ(placed.Stretched, c.Stretched) << c.RootWidth;
        if (placed.Stretched) {
            EXPECT_EQ(placed.AnchorMax.x, 1) << c.RootWidth;
            EXPECT_EQ(placed.OffsetLeft, 8) << c.RootWidth;
            EXPECT_EQ(placed.OffsetRight, -8) << c.RootWidth;
        } else {
            EXPECT_EQ(placed.AnchorMin.x, 0.5f) << c.RootWidth;
            EXPECT_EQ(placed.Width, 359) << c.RootWidth;
        }
    }
}

TEST(LeaderboardPrizesStrip, TheBandAboveTheBoardsByDeviceSwitcherAndAvatars) {
    using UI::LeaderboardsLayoutKind;
    namespace Layout = UI::LeaderboardsPrizesLayout;
    // The first two cases differ only in the switcher, which adds 48 to the band (299 to 347) and
    // leaves the strip where it is. The second and third differ only in avatars: without them the
    // band loses 8 and the strip's y goes from 16 to 20.
    const struct {
        LeaderboardsLayoutKind Kind;
        bool Segmented;
        bool Avatars;
        float Top;
        float StripY;
    } cases[] = {
        {LeaderboardsLayoutKind::TabletLandscape, true, true, 347, 16},
        {LeaderboardsLayoutKind::TabletLandscape, false, true, 299, 16},
        {LeaderboardsLayoutKind::TabletLandscape, false, false, 291, 20},
        {LeaderboardsLayoutKind::Phone, true, true, 310, 12},
        {LeaderboardsLayoutKind::TabletPortrait, true, false, 347, 28},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Layout::TopHeight(c.Kind, c.Segmented, c.Avatars), c.Top) << static_cast<int>(c.Kind);
        EXPECT_EQ(Layout::StripY(c.Kind, c.Avatars), c.StripY) << static_cast<int>(c.Kind);
    }
    EXPECT_EQ(Layout::PlaceHeight(true, true), 117);
    EXPECT_EQ(Layout::PlaceHeight(false, false), 102);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
