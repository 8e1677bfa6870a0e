/*
 * Checks the arithmetic that lays out the leaderboard strip, with plain numbers and no engine
 * objects. The functions feed each other: a number's width goes into the chunk's width, and that
 * width goes into the chunk's place on the track and into the places of the icons inside it. The
 * remaining tests cover when a chunk changes its mode, where the finish line stands and how wide
 * the strip may be.
 */
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardGeometry.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

namespace Geometry = SnakesAndLaddersLeaderboardGeometry;
using Mode = SnakesAndLaddersLeaderboardChunkMode;

// The default sizes. The expected numbers in the tests below follow from them, so changing a
// default means working those numbers out again.
const SnakesAndLaddersLeaderboardSizes Sizes;

TEST(SnlLeaderboardGeometry, FiveRacersOnTheFirstCellShareOneChunkAtTheLeftEdge) {
    const float width = Geometry::ChunkWidth(Sizes, Mode::Multi, Geometry::NumberWidth(Sizes, 7));
    EXPECT_FLOAT_EQ(width, 26);
    const SnakesAndLaddersLeaderboardChunkSpan chunk{.Cell = 1, .Width = width};
    const auto centres = Geometry::ChunkCentres(Sizes, 300, 100, {&chunk, 1}, std::nullopt);
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_FLOAT_EQ(centres[0] - width / 2, 0);

    const auto icons = Geometry::IconPlaces(5, width, 16, 0.05f);
    // The last icon is full size and each one before it is a step smaller: 1 - 4 * 0.05 = 0.8 for
    // the first of five.
    const float scales[] = {0.8f, 0.85f, 0.9f, 0.95f, 1};
    ASSERT_EQ(icons.size(), 5u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(icons[i].Scale, scales[i]);
    }
    // X is measured from the chunk's centre, whose edges lie at -13 and 13. The first icon is 12.8
    // wide, so its centre is at 6.4 - 13 = -6.6.
    EXPECT_FLOAT_EQ(icons[0].X, 0.8f * 16 / 2 - 13); // the first icon's left edge on the chunk's
    EXPECT_FLOAT_EQ(icons[4].X, 13 - 8);              // the user's right edge on the chunk's
}

TEST(SnlLeaderboardGeometry, IconScalesNeverFallBelowTheStep) {
    // Thirty icons would take the first to 1 - 29 * 0.05 = -0.45, a negative scale, so the step
    // itself is the floor.
    const auto icons = Geometry::IconPlaces(30, 26, 16, 0.05f);
    EXPECT_FLOAT_EQ(icons.front().Scale, 0.05f);
    EXPECT_FLOAT_EQ(Geometry::IconPlaces(1, 19, 16, 0.05f).front().X, 0.5f);
}

TEST(SnlLeaderboardGeometry, ChunkWidthsFollowTheModeAndALongNumber) {
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Single, Geometry::NumberWidth(Sizes, 10)), 19);
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Multi, Geometry::NumberWidth(Sizes, 10)), 26);
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Empty, Geometry::NumberWidth(Sizes, 10)), 26);
    // The mode's width is a minimum: a number too wide for the 19 of a single chunk stretches it.
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Single, Geometry::NumberWidth(Sizes, 28)), 32);
}

// The count is the one after the change, and no value means the mode stays. Going from 3 to 2
// keeps Multi, and only reaching 1 brings Single back.
TEST(SnlLeaderboardGeometry, ModesChangeOnlyAtTheirThresholds) {
    const struct {
        std::uint32_t count;
        bool isAdd;
        std::optional<Mode> mode;
    } cases[] = {{0, true, std::nullopt}, {0, false, Mode::Empty},   {1, true, Mode::Single},
                 {1, false, Mode::Single}, {2, true, Mode::Multi},   {2, false, std::nullopt},
                 {3, true, std::nullopt},  {3, false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.isAdd ? " added" : " removed"));
        EXPECT_EQ(Geometry::ModeAfter(c.count, c.isAdd), c.mode);
    }
}

TEST(SnlLeaderboardGeometry, ChunksStandInProportionToTheirCellsBeforeTheFinish) {
    // 101 cells on a 313-unit track: 300 units for the chunks and their gaps,
    // less the two chunks' 45: 2.55 units a cell.
    const SnakesAndLaddersLeaderboardChunkSpan chunks[] = {{.Cell = 1, .Width = 19}, {.Cell = 51, .Width = 26}};
    const auto centres = Geometry::ChunkCentres(Sizes, 313, 101, chunks, std::nullopt);
    EXPECT_FLOAT_EQ(centres[0], 9.5f);
    // The first chunk's width, 50 cells of room, then half of the second chunk's own 26.
    EXPECT_FLOAT_EQ(centres[1], 19 + 2.55f * 50 + 13);
    // A finish chunk takes its width and another finish offset off the room.
    const auto withFinish = Geometry::ChunkCentres(Sizes, 313, 101, chunks, 21.0f);
    // The 255 units of room lose 21 for the finish chunk and 4 for the offset: 230 over 100 steps
    // is 2.3 a cell.
    EXPECT_FLOAT_EQ(withFinish[1], 19 + 2.3f * 50 + 13);
}

TEST(SnlLeaderboardGeometry, TheFinishLineMovesWithTheFinishChunkAndTabletsCapTheStrip) {
    // The empty finish keeps 8 units; the other modes add their chunk widths, 19 and 26.
    EXPECT_FLOAT_EQ(Geometry::FinishLineOffset(Sizes, Mode::Empty), 8);
    EXPECT_FLOAT_EQ(Geometry::FinishLineOffset(Sizes, Mode::Single), 27);
    EXPECT_FLOAT_EQ(Geometry::FinishLineOffset(Sizes, Mode::Multi), 34);
    // The strip is the screen less 32, and a tablet stops it at 344. At 360 the cap is not
    // reached: 360 - 32 = 328.
    EXPECT_FLOAT_EQ(Geometry::StripWidth(Sizes, 768, true), 344);
    EXPECT_FLOAT_EQ(Geometry::StripWidth(Sizes, 768, false), 736);
    EXPECT_FLOAT_EQ(Geometry::StripWidth(Sizes, 360, true), 328);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
