/*
 * Turns a move request into an ordered list of steps, and works out how pieces sharing a cell are
 * spread and scaled. Build walks the piece to Middle, leaves it in the air there, then picks one
 * ending: the finish, a plain landing, a portal, a rope or a direct drop onto Final. Done closes
 * the list whichever ending was taken. The shared-cell functions rank the pieces on a cell first,
 * then turn rank and count into an offset and a scale.
 */
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersMoveSteps.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Kind = SnakesAndLaddersStepKind;

SnakesAndLaddersStepPlan Step(Kind kind, std::uint32_t cell = 0, bool registers = false) {
    SnakesAndLaddersStepPlan step;
    step.Kind = kind;
    step.Cell = cell;
    step.WithRegistration = registers;
    return step;
}

SnakesAndLaddersStepPlan Delay(float seconds) {
    SnakesAndLaddersStepPlan step;
    step.Kind = Kind::Delay;
    step.Seconds = seconds;
    return step;
}

// Cells count from 1 and blocks from 0, so final cell 7 scrolls to block 6. finalCell must be at
// least 1, since 0 would wrap around.
SnakesAndLaddersStepPlan Focus(std::uint32_t finalCell, float duration, SnakesAndLaddersFocusEase ease,
                               std::uint32_t deselect = 0) {
    SnakesAndLaddersStepPlan step;
    step.Kind = Kind::Action;
    step.Focus = SnakesAndLaddersFocusPlan{
        .BlockIndex = finalCell - 1, .Duration = duration, .Ease = ease, .DeselectCell = deselect};
    return step;
}

// Hops onto every cell up to `to` and leaves the piece lifted above it.
void Walk(std::vector<SnakesAndLaddersStepPlan>& steps, const SnakesAndLaddersMoveRequest& move,
          const SnakesAndLaddersBoardLines& lines, std::uint32_t to) {
    if (move.IsUser) {
        steps.push_back(Delay(0.5f));
    }
    // The last cell gets its hop but no landing, because the ending decides how the piece comes
    // down. From 3 to 5 on one line this gives Up 4, Down 4, Up 5.
    for (std::uint32_t c = move.Position + 1; c <= to; ++c) {
        const bool jump = lines.ChangesLineAt(c);
        steps.push_back(Step(jump ? Kind::UpJump : Kind::Up, c));
        if (c != to) {
            steps.push_back(Step(jump ? Kind::DownJump : Kind::Down, c, true));
        }
    }
}

// After the walk's last hop: a jump onto a new line lands with a jump too.
Kind Landing(const std::vector<SnakesAndLaddersStepPlan>& steps) {
    return !steps.empty() && steps.back().Kind == Kind::UpJump ? Kind::DownJump : Kind::Down;
}

// The piece enters from the air above Middle, so it neither lands nor registers there; only
// PortalOut names Final.
void ByPortal(std::vector<SnakesAndLaddersStepPlan>& steps, const SnakesAndLaddersMoveRequest& move) {
    steps.push_back(Step(Kind::PortalInStart));
    steps.push_back(Delay(0.08f));
    steps.push_back(Step(Kind::PortalInFinish, move.Middle));
    if (move.IsUser) {
        steps.push_back(Focus(move.Final, 0.6f, SnakesAndLaddersFocusEase::OutSine));
    }
    steps.push_back(Delay(0.2f));
    steps.push_back(Step(Kind::PreDone));
    steps.push_back(Step(Kind::PortalOut, move.Final));
    steps.push_back(Delay(0.1f));
    steps.push_back(Step(Kind::Release));
}

// Unlike the portal, the rope needs the piece standing on Middle first, so it registers there, and
// again on Final after the slide.
void ByRope(std::vector<SnakesAndLaddersStepPlan>& steps, const SnakesAndLaddersMoveRequest& move) {
    steps.push_back(Step(Kind::Down, move.Middle, true));
    steps.push_back(Delay(0.08f));
    steps.push_back(Delay(0.1f));
    steps.push_back(Step(Kind::Release));
    if (move.IsUser) {
        steps.push_back(Focus(move.Final, 0.4f, SnakesAndLaddersFocusEase::Linear, move.Middle));
    }
    steps.push_back(Step(Kind::Rope, move.Final));
    steps.push_back(Step(Kind::PreDone));
    steps.push_back(Step(Kind::DownJump, move.Final, true));
    steps.push_back(Delay(0.1f));
    steps.push_back(Step(Kind::Release));
}

void ByWrongMover(std::vector<SnakesAndLaddersStepPlan>& steps, const SnakesAndLaddersMoveRequest& move) {
    steps.push_back(Step(Kind::PreDone));
    if (move.IsUser) {
        steps.push_back(Focus(move.Final, 0.2f, SnakesAndLaddersFocusEase::Linear));
    }
    steps.push_back(Step(Kind::Down, move.Final, true));
    steps.push_back(Delay(0.1f));
    steps.push_back(Step(Kind::Release));
}

} // namespace

// The index is signed so that the block before the first arrives as -1 and is caught here. The
// LineSize test also keeps the division from dividing by zero.
std::uint32_t SnakesAndLaddersBoardLines::LineOf(std::int64_t blockIndex) const {
    if (blockIndex < 0 || blockIndex >= static_cast<std::int64_t>(BlocksCount) || LineSize == 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(blockIndex / LineSize);
}

bool SnakesAndLaddersBoardLines::ChangesLineAt(std::uint32_t cell) const {
    const auto block = static_cast<std::int64_t>(cell) - 1;
    return LineOf(block - 1) != LineOf(block);
}

std::vector<SnakesAndLaddersStepPlan>
SnakesAndLaddersMoveSteps::Build(const SnakesAndLaddersMoveRequest& move,
                                 const SnakesAndLaddersBoardLines& lines) {
    std::vector<SnakesAndLaddersStepPlan> steps;
    // Two steps a cell walked and at most a dozen after the walk.
    steps.reserve(2 * static_cast<std::size_t>(std::max(move.Middle, move.Position) - move.Position) + 14);
    Walk(steps, move, lines, move.Middle);
    if (move.Middle == move.Final && move.Middle == move.BoardSize) {
        // Read before PreDone is pushed: Landing looks at the last step, and would otherwise miss
        // an UpJump.
        const Kind landing = Landing(steps);
        steps.push_back(Step(Kind::PreDone));
        // A finishing piece does not register on the last cell and gets no Release, as Disappear
        // takes it away.
        steps.push_back(Step(landing, move.Middle, false));
        steps.push_back(Step(Kind::Disappear));
    } else if (move.Middle == move.Final) {
        const Kind landing = Landing(steps);
        steps.push_back(Step(Kind::PreDone));
        steps.push_back(Step(landing, move.Middle, true));
        steps.push_back(Delay(0.1f));
        steps.push_back(Step(Kind::Release));
    } else if (move.MoverAtMiddle == SnakesAndLaddersMoverType::Portal) {
        ByPortal(steps, move);
    } else if (move.MoverAtMiddle == SnakesAndLaddersMoverType::Rope) {
        ByRope(steps, move);
    } else {
        ByWrongMover(steps, move);
    }
    steps.push_back(Step(Kind::Done));
    return steps;
}

// Only the others' positions are compared with `cell`, so the player's own Position need not be
// there yet. With ids 0, 2 and 5 on one cell, id 5 gets index 1 and id 2 index 2, both with count
// 3.
SnakesAndLaddersRegistrationInfo
SnakesAndLaddersSharedCells::GetRegistrationInfo(std::span<const SnakesAndLaddersPieceSpot> pieces,
                                                 std::size_t player, std::uint32_t cell) {
    const std::uint32_t id = pieces[player].Id;
    SnakesAndLaddersRegistrationInfo info;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i == player || pieces[i].Position != cell) {
            continue;
        }
        ++info.Count;
        if (id != 0 && (pieces[i].Id == 0 || pieces[i].Id > id)) {
            ++info.Index;
        }
    }
    return info;
}

SnakesAndLaddersChunkPlace
SnakesAndLaddersSharedCells::GetPlayerFloor(std::span<const SnakesAndLaddersPieceSpot> pieces,
                                            std::size_t player, std::uint32_t cell, float blockWidth,
                                            float pieceWidth) {
    const SnakesAndLaddersRegistrationInfo info = GetRegistrationInfo(pieces, player, cell);
    // Returning here also keeps `gaps` from being 0 in the division below.
    if (info.Count == 1) {
        return {};
    }
    const float scale = std::max(1.0f - 0.1f * static_cast<float>(info.Index), 0.1f);
    const float gaps = static_cast<float>(info.Count - 1);
    // Block 100 and piece 40 wide, two pieces: index 0 gets 20 + 60 - 50 = 30, its right edge at
    // 50; index 1, scaled 0.9, gets 18 + 0 - 50 = -32, its left edge at -50.
    const float x = scale * pieceWidth / 2 +
                    (blockWidth - pieceWidth) / gaps * (gaps - static_cast<float>(info.Index)) -
                    blockWidth / 2;
    return {.OffsetX = x, .Scale = scale};
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
