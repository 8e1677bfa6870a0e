/*
 * Checks the arithmetic that places racers on the leaderboard's strip, and the model that decides
 * which racers stand together. The geometry tests pass sizes, a track width and chunks to free
 * functions and compare the widths, centres and icon places that come back. The model tests move
 * racers between cells and check the kind of move reported, which tells a new chunk from a joined
 * or slid one, along with the racers and mode left behind. Both halves share the chunk modes,
 * which depend on the number of racers and on whether one was just added or removed.
 */
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardGeometry.h"
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardModel.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

namespace Geometry = SnakesAndLaddersLeaderboardGeometry;
using Mode = SnakesAndLaddersLeaderboardChunkMode;

// The default sizes. The expected numbers below rest on them, so changing a default changes the
// results here.
const SnakesAndLaddersLeaderboardSizes Sizes;

TEST(SnlLeaderboardGeometry, FiveRacersOnTheFirstCellShareOneChunkAtTheLeftEdge) {
    const float width = Geometry::ChunkWidth(Sizes, Mode::Multi, Geometry::NumberWidth(Sizes, 7));
    EXPECT_FLOAT_EQ(width, 26);
    const SnakesAndLaddersLeaderboardChunkSpan chunk{.Cell = 1, .Width = width};
    const auto centres = Geometry::ChunkCentres(Sizes, 300, 100, {&chunk, 1}, std::nullopt);
    ASSERT_EQ(centres.size(), 1u);
    // Cell 1 starts the track: the centre is at 13, half the width of 26, so the left edge is at
    // 0.
    EXPECT_FLOAT_EQ(centres[0] - width / 2, 0);

    const auto icons = Geometry::IconPlaces(5, width, 16, 0.05f);
    // The last icon is full size and each one before it is a step of 0.05 smaller: 1 - 4 × 0.05 =
    // 0.8 for the first of five.
    const float scales[] = {0.8f, 0.85f, 0.9f, 0.95f, 1};
    ASSERT_EQ(icons.size(), 5u);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(icons[i].Scale, scales[i]);
    }
    // Places are measured from the chunk's centre, so its edges are at -13 and 13. The first icon
    // is 12.8 wide and its centre stands at 6.4 - 13 = -6.6.
    EXPECT_FLOAT_EQ(icons[0].X, 0.8f * 16 / 2 - 13); // the first icon's left edge on the chunk's
    EXPECT_FLOAT_EQ(icons[4].X, 13 - 8);             // the user's right edge on the chunk's
}

TEST(SnlLeaderboardGeometry, IconScalesNeverFallBelowTheStep) {
    const auto icons = Geometry::IconPlaces(30, 26, 16, 0.05f);
    // Unlimited, the first of 30 icons would get 1 - 29 × 0.05 = -0.45; the scale stops at the
    // step itself instead.
    EXPECT_FLOAT_EQ(icons.front().Scale, 0.05f);
    // A lone icon is not pushed to the right edge, which would put it at 9.5 - 8 = 1.5, but stands
    // half a unit right of the centre.
    EXPECT_FLOAT_EQ(Geometry::IconPlaces(1, 19, 16, 0.05f).front().X, 0.5f);
}

TEST(SnlLeaderboardGeometry, ChunkWidthsFollowTheModeAndALongNumber) {
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Single, Geometry::NumberWidth(Sizes, 10)), 19);
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Multi, Geometry::NumberWidth(Sizes, 10)), 26);
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Empty, Geometry::NumberWidth(Sizes, 10)), 26);
    // The longer number overrides the single chunk's 19, while 10 above leaves each mode at its
    // own width.
    EXPECT_FLOAT_EQ(Geometry::ChunkWidth(Sizes, Mode::Single, Geometry::NumberWidth(Sizes, 28)), 32);
}

TEST(SnlLeaderboardGeometry, ModesChangeOnlyAtTheirThresholds) {
    const struct {
        std::uint32_t count;
        bool isAdd;
        std::optional<Mode> mode;
    } cases[] = {{0, true, std::nullopt},  {0, false, Mode::Empty}, {1, true, Mode::Single},
                 {1, false, Mode::Single}, {2, true, Mode::Multi},  {2, false, std::nullopt},
                 {3, true, std::nullopt},  {3, false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.isAdd ? " added" : " removed"));
        EXPECT_EQ(Geometry::ModeAfter(c.count, c.isAdd), c.mode);
    }
}

TEST(SnlLeaderboardGeometry, ChunksStandInProportionToTheirCellsBeforeTheFinish) {
    // 101 cells on a 313-unit track: 300 units for the chunks and their gaps,
    // less the two chunks' 45: 2.55 units a cell.
    const SnakesAndLaddersLeaderboardChunkSpan chunks[] = {{.Cell = 1, .Width = 19},
                                                           {.Cell = 51, .Width = 26}};
    const auto centres = Geometry::ChunkCentres(Sizes, 313, 101, chunks, std::nullopt);
    EXPECT_FLOAT_EQ(centres[0], 9.5f);
    // The first chunk's width, then 50 cells of 2.55, then half of this chunk's own width: 19 +
    // 127.5 + 13 = 159.5. The 101 cells make 100 steps, and cell 51 is 50 steps from the first.
    EXPECT_FLOAT_EQ(centres[1], 19 + 2.55f * 50 + 13);
    // A finish chunk takes its width and another finish offset off the room.
    const auto withFinish = Geometry::ChunkCentres(Sizes, 313, 101, chunks, 21.0f);
    // The finish takes 21 + 4 = 25 units off the 255 left for cells, so 230 over 100 steps gives
    // 2.3 a cell.
    EXPECT_FLOAT_EQ(withFinish[1], 19 + 2.3f * 50 + 13);
}

TEST(SnlLeaderboardGeometry, TheFinishLineMovesWithTheFinishChunkAndTabletsCapTheStrip) {
    EXPECT_FLOAT_EQ(Geometry::FinishLineOffset(Sizes, Mode::Empty), 8);
    // The bare offset of 8 plus the finish chunk's width: 8 + 19 = 27 here and 8 + 26 = 34 for
    // Multi.
    EXPECT_FLOAT_EQ(Geometry::FinishLineOffset(Sizes, Mode::Single), 27);
    EXPECT_FLOAT_EQ(Geometry::FinishLineOffset(Sizes, Mode::Multi), 34);
    // The strip is the screen less 32 units, and on a tablet at most 344. A 360-unit tablet gives
    // 328, which is under the cap.
    EXPECT_FLOAT_EQ(Geometry::StripWidth(Sizes, 768, true), 344);
    EXPECT_FLOAT_EQ(Geometry::StripWidth(Sizes, 768, false), 736);
    EXPECT_FLOAT_EQ(Geometry::StripWidth(Sizes, 360, true), 328);
}

using Moved = SnakesAndLaddersLeaderboardMove;
using Racers = std::vector<std::uint32_t>;

// The user and four opponents on the first cell of a 100-cell board.
SnakesAndLaddersLeaderboardModel FiveOnCellOne() {
    // Pairs of racer and cell, deliberately not in racer order, so the sorted list expected from
    // the model cannot come from the input's order. The user is racer 0.
    const std::pair<std::uint32_t, std::uint32_t> enemies[] = {{3, 1}, {1, 1}, {4, 1}, {2, 1}};
    return SnakesAndLaddersLeaderboardModel(100, 1, enemies);
}

TEST(SnlLeaderboardModel, RacersOnOneCellShareAChunkWithTheUserLast) {
    const auto model = FiveOnCellOne();
    ASSERT_EQ(model.Chunks().size(), 1u);
    EXPECT_EQ(model.Chunks().at(1).Racers, (Racers{1, 2, 3, 4, 0}));
    EXPECT_EQ(model.Chunks().at(1).Mode, Mode::Multi);
    EXPECT_EQ(model.FinishMode(), Mode::Empty);
}

TEST(SnlLeaderboardModel, AMoveSplitsJoinsSlidesOrFinishes) {
    // One model is used throughout, so each move starts from what the earlier ones left and their
    // order matters.
    auto model = FiveOnCellOne();
    EXPECT_EQ(model.Move(2, 7), Moved::NewChunk);
    EXPECT_EQ(model.Chunks().at(1).Mode, Mode::Multi) << "four left";
    EXPECT_EQ(model.Chunks().at(7).Mode, Mode::Single);
    EXPECT_EQ(model.Move(2, 9), Moved::Slid) << "alone, its chunk slides and is renumbered";
    EXPECT_FALSE(model.Chunks().contains(7));
    EXPECT_EQ(model.Chunks().at(9).Racers, (Racers{2}));
    EXPECT_EQ(model.Move(0, 9), Moved::Joined);
    EXPECT_EQ(model.Move(3, 9), Moved::Joined);
    // The user joined before racer 3 and is still listed last.
    EXPECT_EQ(model.Chunks().at(9).Racers, (Racers{2, 3, 0}));
    EXPECT_EQ(model.Move(1, 12), Moved::NewChunk);
    EXPECT_EQ(model.Move(1, 9), Moved::JoinedAndGone) << "onto an occupied cell the old chunk goes";
    EXPECT_FALSE(model.Chunks().contains(12));
    // Cell 100 is the last one. Racers 0, 1, 2 and 3 have all left cell 1, so racer 4 is alone
    // there and its chunk moves instead of a new one being made.
    EXPECT_EQ(model.Move(4, 100), Moved::SlidToFinish) << "the last racer on cell 1 takes its chunk along";
    EXPECT_EQ(model.FinishMode(), Mode::Single);
    EXPECT_EQ(model.Move(0, 100), Moved::Joined);
    EXPECT_EQ(model.FinishMode(), Mode::Multi);
}

TEST(SnlLeaderboardModel, AChunkStaysMultiDownToTwoAndAFirstFinisherMakesTheFinishChunk) {
    auto model = FiveOnCellOne();
    for (std::uint32_t racer : {1u, 2u, 3u}) {
        model.Move(racer, 5);
    }
    // Reached by removal, two racers keep the Multi mode that the chunk had with five.
    EXPECT_EQ(model.Chunks().at(1).Racers, (Racers{4, 0}));
    EXPECT_EQ(model.Chunks().at(1).Mode, Mode::Multi);
    // Racer 0 stays behind on cell 1, so the chunk cannot slide along and the finish gets one of
    // its own. The removal leaves a single racer, which is where cell 1 turns Single.
    EXPECT_EQ(model.Move(4, 100), Moved::NewFinish);
    EXPECT_EQ(model.Chunks().at(1).Mode, Mode::Single);
    EXPECT_EQ(model.FinishMode(), Mode::Single);
}

TEST(SnlLeaderboardModel, AnUnknownRacerOrTheSameCellChangesNothingAndAFinishedRacerStartsInTheFinish) {
    auto model = FiveOnCellOne();
    EXPECT_EQ(model.Move(9, 5), Moved::None);
    EXPECT_EQ(model.Move(1, 1), Moved::None);
    // Still one chunk, so the unknown racer did not leave an empty one on cell 5.
    EXPECT_EQ(model.Chunks().size(), 1u);
    const std::pair<std::uint32_t, std::uint32_t> finished[] = {{1, 40}, {2, 40}};
    // Both opponents begin on cell 40, the last of this board, so the finish is Multi before any
    // move is made.
    EXPECT_EQ(SnakesAndLaddersLeaderboardModel(40, 3, finished).FinishMode(), Mode::Multi);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
