/*
 * Computes where the board's blocks stand and answers lookups in the result. Build runs a cursor
 * over the cells, then the stubs, then the top row, and records each block before the cursor
 * advances, so Blocks is in index order and Blocks[cell - 1] is the cell's own block. The lookups
 * and the board view depend on that order.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBoardLayout.h"

#include <cmath>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// The layout cursor: one block after the other along the serpentine.
struct Cursor {
    std::uint32_t LineSize;
    float StepX;
    float StepY;
    float PosX = 0;
    float PosY = 0;
    float SizeX = 0;
    float SizeY = 0;
    std::uint32_t Index = 0;
    std::uint32_t LineIndex = 0;
    std::uint32_t InlineIndex = 0;
    bool IsEven = false;
    bool IsEvenLine = false;

    // With LineSize 5 and StepX 40 the first line stands at x = 0, 40, 80, 120, 160; the next
    // starts at 4 * 40 = 160 and runs back to 0.
    void Advance() {
        ++Index;
        IsEven = !IsEven;
        ++InlineIndex;
        PosX += IsEvenLine ? -StepX : StepX;
        if (InlineIndex == LineSize) {
            IsEvenLine = !IsEvenLine;
            ++LineIndex;
            InlineIndex = 0;
            // Set outright, because the step above has already left the line (200 in that
            // example); this also keeps rounding from adding up over the lines.
            PosX = IsEvenLine ? static_cast<float>(LineSize - 1) * StepX : 0.0f;
            PosY += StepY;
        }
    }
};

} // namespace

SnakesAndLaddersBoardLayout SnakesAndLaddersBoardLayout::Build(std::uint32_t cells, std::uint32_t lineSize,
                                                               float rootWidth, const Settings& settings) {
    SnakesAndLaddersBoardLayout board;
    board.BlocksCount = cells;
    board.LineSize = lineSize;
    board.LinesCount =
        static_cast<std::uint32_t>(std::ceil(static_cast<float>(cells) / static_cast<float>(lineSize)));
    // The scale at which lineSize blocks fill the root: a width of 400 with 5 blocks of 40 gives
    // 400 / 5 / 40 = 2, so blocks are 80 wide.
    const float c = rootWidth / static_cast<float>(lineSize) / settings.DefaultBlockSize;
    board.Coefficient = c;

    const float size = settings.DefaultBlockSize * c;
    Cursor cursor{lineSize, size, c * settings.DefaultBlockStepY};
    cursor.SizeX = size;
    cursor.SizeY = size;
    board.Blocks.reserve(static_cast<std::size_t>(lineSize) * (board.LinesCount + 1));
    const auto add = [&](BlockKind kind) {
        board.Blocks.push_back({kind,
                                cursor.Index,
                                cursor.IsEven,
                                cursor.LineIndex,
                                cursor.IsEvenLine,
                                {cursor.PosX, cursor.PosY},
                                {cursor.SizeX, cursor.SizeY}});
        cursor.Advance();
    };
    for (std::uint32_t i = 0; i < cells; ++i) {
        // A board of one cell gets First, as that test comes first, and has no Last.
        add(i == 0 ? BlockKind::First : i + 1 == cells ? BlockKind::Last : BlockKind::Regular);
    }
    // 12 cells in lines of 5 leave 2 in the last line and need 3 stubs; without them the top row
    // would begin in mid-line. A full last line must skip this, or it would get 5.
    if (cells % lineSize != 0) {
        for (std::uint32_t i = 0; i < lineSize - cells % lineSize; ++i) {
            add(BlockKind::Stub);
        }
    }
    cursor.SizeY = settings.DefaultBlockTopSize * c;
    for (std::uint32_t i = 0; i < lineSize; ++i) {
        add(BlockKind::Top);
    }

    // 3 lines at scale 2 with the default measures: 96 * 3 * 2 + 2 * 12 = 600.
    board.TotalHeight = settings.DefaultBlockStepY * static_cast<float>(board.LinesCount) * c +
                        c * settings.DefaultBlockTopSize;
    board.InlineBlockSize = {c * settings.DefaultBlockSize, settings.DefaultBlockStepY * c};
    board.Floor = c * settings.DefaultBlockSize;
    return board;
}

Engine::Vector2 SnakesAndLaddersBoardLayout::GetBlockPosition(std::uint32_t index) const {
    return index < Blocks.size() ? Blocks[index].Position : Engine::Vector2{0, 0};
}

Engine::Vector2 SnakesAndLaddersBoardLayout::FloorPoint(std::uint32_t cell) const {
    // Cells count from 1. Cell 0 wraps to the largest index, for which GetBlockPosition gives (0,
    // 0).
    const Engine::Vector2 block = GetBlockPosition(cell - 1);
    return {block.x + InlineBlockSize.x / 2, block.y + Floor};
}

std::vector<std::uint8_t> CellDigits(std::uint32_t cell) {
    const std::uint32_t shown = cell % 1000;
    // Tests the full number, so 1005 is drawn as 0, 0, 5 and keeps its zeros.
    if (cell >= 100) {
        return {static_cast<std::uint8_t>(shown / 100), static_cast<std::uint8_t>(shown / 10 % 10),
                static_cast<std::uint8_t>(shown % 10)};
    }
    if (cell >= 10) {
        return {static_cast<std::uint8_t>(cell / 10), static_cast<std::uint8_t>(cell % 10)};
    }
    return {static_cast<std::uint8_t>(cell)};
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
