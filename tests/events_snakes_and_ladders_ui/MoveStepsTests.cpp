/*
 * Checks the planning behind the pieces' moves as plain data, with no engine objects or frames. A
 * move goes through Build together with the board's lines, and the resulting steps are written out
 * by Text as one string, so a case compares the whole sequence, order included. The board lines
 * that decide where a hop becomes a jump have a test of their own. A second table covers pieces
 * sharing a cell: their order, their offset from the centre and their scale.
 */
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersMoveSteps.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {
namespace {

using Kind = SnakesAndLaddersStepKind;
using Mover = SnakesAndLaddersMoverType;

// A list as compact text: "Up4 Down4r Delay0.5 Action>5/0.6s" and so on
// (r: the landing registers; Action>B/Ds: focus on block B over D seconds,
// -C: and take the highlight off cell C).
std::string Text(const std::vector<SnakesAndLaddersStepPlan>& steps) {
    // Indexed by the numeric value of the step kind, so the names must stay in the enum's order; a
    // kind inserted in the middle would shift every name after it.
    static constexpr const char* Names[] = {
        "Up",      "UpJump", "Down",      "DownJump",      "Release",        "Delay",     "Action",
        "PreDone", "Done",   "Disappear", "PortalInStart", "PortalInFinish", "PortalOut", "Rope"};
    std::ostringstream out;
    for (const SnakesAndLaddersStepPlan& s : steps) {
        out << (out.tellp() > 0 ? " " : "") << Names[static_cast<int>(s.Kind)];
        // The first matching branch wins: a delay prints only its seconds, and a step with a focus
        // prints the focus and not its cell. A ~ after the duration marks the OutSine ease.
        if (s.Kind == Kind::Delay) {
            out << s.Seconds;
        } else if (s.Focus) {
            out << '>' << s.Focus->BlockIndex << '/' << s.Focus->Duration << 's'
                << (s.Focus->Ease == SnakesAndLaddersFocusEase::OutSine ? "~" : "");
            // Cell 0 means no cell, both here and for the step itself, which is why a step such as
            // PortalInStart prints as a bare name.
            if (s.Focus->DeselectCell != 0) {
                out << '-' << s.Focus->DeselectCell;
            }
        } else if (s.Cell != 0) {
            out << s.Cell << (s.WithRegistration ? "r" : "");
        }
    }
    return out.str();
}

// The fields are filled by position in the table. The name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct StepCase {
    const char* name;
    bool isUser;
    std::uint32_t from, middle, final, boardSize, lineSize;
    std::optional<Mover> mover;
    const char* expected;
};

class SnlMoveSteps : public testing::TestWithParam<StepCase> {};

TEST_P(SnlMoveSteps, BuildsTheListOfTheMove) {
    const StepCase& c = GetParam();
    // Whole-number division: 20 cells in lines of 4 give 4 * (20 / 4 + 2) = 28 blocks, two lines
    // more than the cells fill.
    const SnakesAndLaddersBoardLines lines{.LineSize = c.lineSize,
                                           .BlocksCount = c.lineSize * (c.boardSize / c.lineSize + 2)};
    const auto steps = SnakesAndLaddersMoveSteps::Build({.IsUser = c.isUser,
                                                         .Position = c.from,
                                                         .Middle = c.middle,
                                                         .Final = c.final,
                                                         .BoardSize = c.boardSize,
                                                         .MoverAtMiddle = c.mover},
                                                        lines);
    EXPECT_EQ(Text(steps), c.expected);
}

// Cells count from 1 and focus blocks from 0, so an exit on cell 10 focuses block 9. With lines of
// 4, cell 5 opens the second line and is reached by a jump. PreDone comes before the last landing,
// or before PortalOut. A portal takes the piece straight from Up3, with no Down3, while a rope
// lets it land and register on 3 first. Reaching cell 20 of 20 ends in Disappear, with no
// registration and no Release.
INSTANTIATE_TEST_SUITE_P(
    Moves, SnlMoveSteps,
    testing::Values(
        StepCase{"UserAcrossALineEnd", true, 3, 6, 6, 20, 4, std::nullopt,
                 "Delay0.5 Up4 Down4r UpJump5 DownJump5r Up6 PreDone Down6r Delay0.1 Release Done"},
        StepCase{"OpponentHasNoStartDelay", false, 3, 6, 6, 20, 4, std::nullopt,
                 "Up4 Down4r UpJump5 DownJump5r Up6 PreDone Down6r Delay0.1 Release Done"},
        StepCase{"LandingOnANewLineJumps", false, 2, 5, 5, 20, 4, std::nullopt,
                 "Up3 Down3r Up4 Down4r UpJump5 PreDone DownJump5r Delay0.1 Release Done"},
        StepCase{"FinishingLandsWithoutRegisteringAndVanishes", false, 18, 20, 20, 20, 4, std::nullopt,
                 "Up19 Down19r Up20 PreDone Down20 Disappear Done"},
        StepCase{
            "UserThroughAPortalScrollsToItsExit", true, 1, 3, 10, 20, 4, Mover::Portal,
            "Delay0.5 Up2 Down2r Up3 PortalInStart Delay0.08 PortalInFinish3 Action>9/0.6s~ Delay0.2 PreDone "
            "PortalOut10 Delay0.1 Release Done"},
        StepCase{
            "OpponentThroughAPortalDoesNotScroll", false, 2, 3, 10, 20, 4, Mover::Portal,
            "Up3 PortalInStart Delay0.08 PortalInFinish3 Delay0.2 PreDone PortalOut10 Delay0.1 Release Done"},
        StepCase{"UserUpARopeTakesTheHighlightOffItsFoot", true, 2, 3, 12, 20, 4, Mover::Rope,
                 "Delay0.5 Up3 Down3r Delay0.08 Delay0.1 Release Action>11/0.4s-3 Rope12 PreDone DownJump12r "
                 "Delay0.1 Release Done"},
        StepCase{"UnknownMoverDropsStraightDown", true, 7, 8, 2, 20, 4, std::nullopt,
                 "Delay0.5 Up8 PreDone Action>1/0.2s Down2r Delay0.1 Release Done"},
        StepCase{"NoCellsAheadOnlyLands", false, 6, 6, 6, 20, 4, std::nullopt,
                 "PreDone Down6r Delay0.1 Release Done"}),
    [](const testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

TEST(SnlBoardLines, ABlockOutsideTheBoardIsOnLineZero) {
    const SnakesAndLaddersBoardLines lines{.LineSize = 4, .BlocksCount = 16};
    EXPECT_EQ(lines.LineOf(-1), 0u);
    EXPECT_EQ(lines.LineOf(16), 0u);
    EXPECT_EQ(lines.LineOf(15), 3u);
    EXPECT_FALSE(lines.ChangesLineAt(1));
    EXPECT_TRUE(lines.ChangesLineAt(5));
    EXPECT_TRUE(lines.ChangesLineAt(17)); // block 16 lies outside: line 0 after line 3
}

// The vectors run in parallel, one entry per piece. An info is the piece's place in the cell's
// order followed by the number of pieces on that cell.
struct SharedCase {
    const char* name;
    std::vector<SnakesAndLaddersPieceSpot> pieces;
    std::vector<SnakesAndLaddersRegistrationInfo> infos;
    std::vector<float> offsets;
    std::vector<float> scales;
};

class SnlSharedCells : public testing::TestWithParam<SharedCase> {};

TEST_P(SnlSharedCells, ThePiecesOnACellStandSideBySide) {
    const SharedCase& c = GetParam();
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SnakesAndLaddersSharedCells::GetRegistrationInfo(c.pieces, i, c.pieces[i].Position),
                  c.infos[i]);
        // The last two arguments are the cell's width and the piece's width.
        const auto place =
            SnakesAndLaddersSharedCells::GetPlayerFloor(c.pieces, i, c.pieces[i].Position, 100, 40);
        EXPECT_FLOAT_EQ(place.OffsetX, c.offsets[i]);
        EXPECT_FLOAT_EQ(place.Scale, c.scales[i]);
    }
}

// With a 100-wide cell and a 40-wide piece, the first place sits at (100 - 40) / 2 = 30, touching
// the right edge. The last of two is scaled to 36 wide and sits at -50 + 18 = -32, touching the
// left. Of three, the last is 32 wide at -34 and the middle one lies halfway, at -2. Without the
// user the highest id takes the first place.
INSTANTIATE_TEST_SUITE_P(
    Cells, SnlSharedCells,
    testing::Values(SharedCase{"Alone", {{0, 7}, {1, 8}}, {{0, 1}, {0, 1}}, {0, 0}, {1, 1}},
                    SharedCase{
                        "UserAndOneOpponent", {{0, 7}, {2, 7}}, {{0, 2}, {1, 2}}, {30, -32}, {1, 0.9f}},
                    SharedCase{"UserFirstThenOpponentsByDescendingId",
                               {{0, 7}, {3, 7}, {1, 7}},
                               {{0, 3}, {1, 3}, {2, 3}},
                               {30, -2, -34},
                               {1, 0.9f, 0.8f}},
                    SharedCase{"OpponentsWithoutTheUser",
                               {{0, 1}, {1, 9}, {2, 9}},
                               {{0, 1}, {1, 2}, {0, 2}},
                               {0, -32, 30},
                               {1, 0.9f, 1}}),
    [](const testing::TestParamInfo<SharedCase>& p) { return std::string(p.param.name); });

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
