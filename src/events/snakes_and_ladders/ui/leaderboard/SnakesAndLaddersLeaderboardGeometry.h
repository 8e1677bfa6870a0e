#pragma once

// The race strip at the top of the event screen as plain numbers: chunk
// widths and modes, the icons inside a chunk, where the chunks stand on the
// track and where the finish line sits.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

enum class SnakesAndLaddersLeaderboardChunkMode : std::uint32_t { Empty = 0, Single = 1, Multi = 2 };

// The strip's template values.
struct SnakesAndLaddersLeaderboardSizes {
    float MinWidthIndent = 16;
    float MaxWidthForTablet = 344;
    float FinishedSizeEmpty = 8;
    float FinishedSizeSingle = 27;
    float FinishedSizeMulti = 34;
    float FinishOffset = 4;
    float FinishLineSize = 9;
    float ChunkSizeSingle = 19;
    float ChunkSizeMulti = 26;
    float MinTextObjectSize = 19;
    float TextOffset = 2;
};

struct SnakesAndLaddersLeaderboardIconPlace {
    float X = 0;
    float Scale = 1;
};

// A chunk on the track: its cell and its width.
struct SnakesAndLaddersLeaderboardChunkSpan {
    std::uint32_t Cell = 0;
    float Width = 0;
};

namespace SnakesAndLaddersLeaderboardGeometry {

float StripWidth(const SnakesAndLaddersLeaderboardSizes& sizes, float parentWidth, bool isTablet);

// The width of a chunk's number for a text `preferredWidth` wide.
float NumberWidth(const SnakesAndLaddersLeaderboardSizes& sizes, float preferredWidth);

// A chunk's width: one racer's or several racers' (also while empty), or its
// number's when that is wider.
float ChunkWidth(const SnakesAndLaddersLeaderboardSizes& sizes, SnakesAndLaddersLeaderboardChunkMode mode,
                 float numberWidth);

// The mode after an icon came (`isAdd`) or left and `count` remain; none when
// it does not change: a chunk stays Multi from two icons up, also from 3 to 2.
std::optional<SnakesAndLaddersLeaderboardChunkMode> ModeAfter(std::uint32_t count, bool isAdd);

// The icons of a chunk `chunkWidth` wide, in display order (opponents by id,
// the user last), relative to its centre; one icon stands at 0.5.
std::vector<SnakesAndLaddersLeaderboardIconPlace> IconPlaces(std::uint32_t count, float chunkWidth,
                                                             float iconWidth, float scaleStep);

// The centre x of each chunk of `chunks` (non-finish chunks, in ascending
// cell order) on a track `trackWidth` wide: gaps in proportion to the cell
// distance, room kept on the right for the finish line and finish chunk.
std::vector<float> ChunkCentres(const SnakesAndLaddersLeaderboardSizes& sizes, float trackWidth,
                                std::uint32_t boardSize,
                                std::span<const SnakesAndLaddersLeaderboardChunkSpan> chunks,
                                std::optional<float> finishChunkWidth);

// How far from the right the finish line stands for the finish chunk's mode
// (Empty when there is none).
float FinishLineOffset(const SnakesAndLaddersLeaderboardSizes& sizes,
                       SnakesAndLaddersLeaderboardChunkMode mode);

} // namespace SnakesAndLaddersLeaderboardGeometry

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
