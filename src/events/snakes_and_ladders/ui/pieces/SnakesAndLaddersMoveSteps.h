#pragma once

// The step list of one move of a piece and the places of pieces that share a
// cell, as plain numbers: the pieces' views play what these functions plan.

#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

enum class SnakesAndLaddersStepKind : std::uint8_t {
    Up,
    UpJump,
    Down,
    DownJump,
    Release,
    Delay,
    Action,
    PreDone,
    Done,
    Disappear,
    PortalInStart,
    PortalInFinish,
    PortalOut,
    Rope,
};

enum class SnakesAndLaddersFocusEase : std::uint8_t { Linear, OutSine, InSine };

// An Action step's scroll: the board brings block BlockIndex into view; a rope
// also takes the highlight off DeselectCell once the scroll is asked for.
struct SnakesAndLaddersFocusPlan {
    std::uint32_t BlockIndex = 0;
    float Duration = 0;
    SnakesAndLaddersFocusEase Ease = SnakesAndLaddersFocusEase::Linear;
    std::uint32_t DeselectCell = 0;

    bool operator==(const SnakesAndLaddersFocusPlan&) const = default;
};

struct SnakesAndLaddersStepPlan {
    SnakesAndLaddersStepKind Kind = SnakesAndLaddersStepKind::Done;
    // The cell a walking, landing or mover step goes to (0 when it has none).
    std::uint32_t Cell = 0;
    // Down and DownJump: whether the landing registers the piece on Cell.
    bool WithRegistration = false;
    // Delay: seconds, on the unscaled clock.
    float Seconds = 0;
    // Action: the user's scroll (never set for an opponent).
    std::optional<SnakesAndLaddersFocusPlan> Focus;

    bool operator==(const SnakesAndLaddersStepPlan&) const = default;
};

// The lines of the board's blocks: block i lies on line i / LineSize; a block
// index outside the BlocksCount blocks answers line 0.
struct SnakesAndLaddersBoardLines {
    std::uint32_t LineSize = 1;
    std::uint32_t BlocksCount = 0;

    std::uint32_t LineOf(std::int64_t blockIndex) const;
    // Whether cell `cell` starts a line the cell before it is not on.
    bool ChangesLineAt(std::uint32_t cell) const;
};

struct SnakesAndLaddersMoveRequest {
    bool IsUser = false;
    // The piece's cell when the list is built.
    std::uint32_t Position = 0;
    // Where the die leads, and where the mover on that cell ends (equal when
    // there is none).
    std::uint32_t Middle = 0;
    std::uint32_t Final = 0;
    std::uint32_t BoardSize = 0;
    // The mover the board draws on Middle, when it has one.
    std::optional<SnakesAndLaddersMoverType> MoverAtMiddle;
};

namespace SnakesAndLaddersMoveSteps {

// The whole list, ending with Done. A middle cell with a final cell elsewhere
// but no known mover drops the piece straight onto the final cell.
std::vector<SnakesAndLaddersStepPlan> Build(const SnakesAndLaddersMoveRequest& move,
                                            const SnakesAndLaddersBoardLines& lines);

} // namespace SnakesAndLaddersMoveSteps

// A piece as the shared-cell arithmetic sees it: Id 0 is the user's piece.
struct SnakesAndLaddersPieceSpot {
    std::uint32_t Id = 0;
    std::uint32_t Position = 0;
};

struct SnakesAndLaddersRegistrationInfo {
    std::uint32_t Index = 0;
    std::uint32_t Count = 1;

    bool operator==(const SnakesAndLaddersRegistrationInfo&) const = default;
};

struct SnakesAndLaddersChunkPlace {
    float OffsetX = 0;
    float Scale = 1;
};

namespace SnakesAndLaddersSharedCells {

// `pieces[player]` on `cell` among the others there: the user is index 0 and
// the opponents follow by descending id.
SnakesAndLaddersRegistrationInfo GetRegistrationInfo(std::span<const SnakesAndLaddersPieceSpot> pieces,
                                                     std::size_t player, std::uint32_t cell);

// The chunk's offset from the cell's floor point and its scale: a lone piece
// stands at 0 at full size; shared, index 0's right edge meets the block's and
// the last index's left edge the block's, each index 0.1 smaller.
SnakesAndLaddersChunkPlace GetPlayerFloor(std::span<const SnakesAndLaddersPieceSpot> pieces,
                                          std::size_t player, std::uint32_t cell, float blockWidth,
                                          float pieceWidth);

} // namespace SnakesAndLaddersSharedCells

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
