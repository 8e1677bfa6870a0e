/*
 * Computes the race strip's layout from sizes and counts alone, with no engine objects and no
 * state kept between calls. Number widths feed chunk widths, and chunk widths feed both the chunk
 * centres along the track and the icon places inside each chunk. Chunk centres are measured from
 * the track's left edge, icon places from the chunk's own centre.
 */
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardGeometry.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {
using Mode = SnakesAndLaddersLeaderboardChunkMode;
} // namespace

// With the default sizes a parent 360 wide gives 360 - 32 = 328. A tablet parent 768 wide gives
// 736, cut to 344.
float SnakesAndLaddersLeaderboardGeometry::StripWidth(const SnakesAndLaddersLeaderboardSizes& sizes,
                                                      float parentWidth, bool isTablet) {
    const float width = parentWidth - 2 * sizes.MinWidthIndent;
    return isTablet ? std::min(width, sizes.MaxWidthForTablet) : width;
}

float SnakesAndLaddersLeaderboardGeometry::NumberWidth(const SnakesAndLaddersLeaderboardSizes& sizes,
                                                       float preferredWidth) {
    // With the defaults a text 10 wide needs 14 and is raised to 19, while a text 20 wide gets 24.
    return std::max(sizes.MinTextObjectSize, preferredWidth + 2 * sizes.TextOffset);
}

float SnakesAndLaddersLeaderboardGeometry::ChunkWidth(const SnakesAndLaddersLeaderboardSizes& sizes,
                                                      Mode mode, float numberWidth) {
    return std::max(mode == Mode::Single ? sizes.ChunkSizeSingle : sizes.ChunkSizeMulti, numberWidth);
}

std::optional<Mode> SnakesAndLaddersLeaderboardGeometry::ModeAfter(std::uint32_t count, bool isAdd) {
    if (count == 0) {
        return isAdd ? std::nullopt : std::optional(Mode::Empty);
    }
    if (count == 1) {
        // Holds for both directions: a first icon came, or the second of two left.
        return Mode::Single;
    }
    if (count == 2 && isAdd) {
        return Mode::Multi;
    }
    return std::nullopt;
}

std::vector<SnakesAndLaddersLeaderboardIconPlace>
SnakesAndLaddersLeaderboardGeometry::IconPlaces(std::uint32_t count, float chunkWidth, float iconWidth,
                                                float scaleStep) {
    if (count == 1) {
        return {{.X = 0.5f, .Scale = 1}};
    }
    std::vector<SnakesAndLaddersLeaderboardIconPlace> places;
    places.reserve(count);
    const float last = static_cast<float>(count) - 1;
    for (std::uint32_t c = 0; c + 1 < count; ++c) {
        // Icons shrink towards the left, but not below scaleStep. The offset steps the left edges
        // evenly: with chunk 26, icon 16, step 0.25 and three icons, the scales are 0.5, 0.75 and
        // 1, the centres -9, -2 and 5, and the left edges -13, -8 and -3.
        const float k = std::max(scaleStep, 1 - scaleStep * (last - static_cast<float>(c)));
        places.push_back({.X = (chunkWidth - iconWidth) * static_cast<float>(c) / last + iconWidth * k / 2 -
                               chunkWidth / 2,
                          .Scale = k});
    }
    if (count > 1) {
        places.push_back({.X = chunkWidth / 2 - iconWidth / 2, .Scale = 1});
    }
    return places;
}

// Shares out what the chunks leave free. With the defaults, a track of 258, board size 21, no
// finish chunk, and chunks of 19 on cell 1 and 26 on cell 5, the free room is 258 - 13 - 45 = 200,
// or 10 per cell. The centres are 9.5 and 19 + 40 + 13 = 72.
std::vector<float> SnakesAndLaddersLeaderboardGeometry::ChunkCentres(
    const SnakesAndLaddersLeaderboardSizes& sizes, float trackWidth, std::uint32_t boardSize,
    std::span<const SnakesAndLaddersLeaderboardChunkSpan> chunks, std::optional<float> finishChunkWidth) {
    float available = trackWidth - sizes.FinishOffset - sizes.FinishLineSize;
    if (finishChunkWidth) {
        available -= sizes.FinishOffset + *finishChunkWidth;
    }
    for (const SnakesAndLaddersLeaderboardChunkSpan& chunk : chunks) {
        available -= chunk.Width;
    }
    // A board of one cell has no gaps, and the check avoids dividing by zero.
    const float unit = boardSize > 1 ? available / static_cast<float>(boardSize - 1) : 0;
    std::vector<float> centres;
    centres.reserve(chunks.size());
    float x = 0;
    // Counting starts from cell 1, so a chunk there stands flush with the track's left edge.
    std::uint32_t previous = 1;
    for (const SnakesAndLaddersLeaderboardChunkSpan& chunk : chunks) {
        // Both cells become floats before the subtraction, so a smaller cell gives a negative
        // distance and not a wrapped unsigned one.
        x += unit * (static_cast<float>(chunk.Cell) - static_cast<float>(previous));
        centres.push_back(x + chunk.Width / 2);
        previous = chunk.Cell;
        x += chunk.Width;
    }
    return centres;
}

float SnakesAndLaddersLeaderboardGeometry::FinishLineOffset(const SnakesAndLaddersLeaderboardSizes& sizes,
                                                            Mode mode) {
    switch (mode) {
    case Mode::Single:
        return sizes.FinishedSizeSingle;
    case Mode::Multi:
        return sizes.FinishedSizeMulti;
    case Mode::Empty:
        break;
    }
    return sizes.FinishedSizeEmpty;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
