#pragma once

#include "engine/Vector2.h"

#include <cstdint>
#include <vector>

// Where the event screen's board blocks stand: one block per cell in a
// serpentine of lines from the bottom up (even lines left to right, odd
// lines right to left), stubs that fill the last line in its direction, and
// a row of top blocks above. Board units are those of the block root; a
// line of blocks spans its width exactly. No engine object: the screen's
// blocks controller builds its views from this.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

struct SnakesAndLaddersBoardLayout {
    // The block measures at scale 1.
    struct Settings {
        float DefaultBlockSize = 40;
        float DefaultBlockTopSize = 12;
        float DefaultBlockStepY = 96;
    };
    enum class BlockKind { First, Regular, Last, Stub, Top };
    struct Block {
        BlockKind Kind = BlockKind::Regular;
        std::uint32_t Index = 0; // the cell number - 1 for cells
        bool IsEven = false;     // true on odd indexes
        std::uint32_t LineIndex = 0;
        bool IsEvenLine = false; // the line runs right to left
        Engine::Vector2 Position;
        Engine::Vector2 Size;
    };

    // `cells` and `lineSize` at least 1.
    static SnakesAndLaddersBoardLayout Build(std::uint32_t cells, std::uint32_t lineSize, float rootWidth,
                                             const Settings& settings);

    // The anchored position of block `index`; (0, 0) outside the board.
    Engine::Vector2 GetBlockPosition(std::uint32_t index) const;
    // The point a piece, decoration or mover stands on in cell `cell`.
    Engine::Vector2 FloorPoint(std::uint32_t cell) const;

    std::uint32_t BlocksCount = 0;
    std::uint32_t LineSize = 0;
    std::uint32_t LinesCount = 0;
    float Coefficient = 0;
    float TotalHeight = 0;
    Engine::Vector2 InlineBlockSize; // the block width and the line height
    float Floor = 0;
    // Cells, then stubs, then the top row.
    std::vector<Block> Blocks;
};

// The digits a cell's number is drawn with, most significant first: one to
// three; a board over 999 cells shows the number's last three digits.
std::vector<std::uint8_t> CellDigits(std::uint32_t cell);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
