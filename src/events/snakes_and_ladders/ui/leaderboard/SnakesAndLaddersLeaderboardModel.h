#pragma once

// Which racers the race strip shows in which chunk, and what a move does to
// the chunks, without drawing: the strip's views animate what it reports.

#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardGeometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// What a move did to the chunks.
enum class SnakesAndLaddersLeaderboardMove : std::uint8_t {
    None,          // the racer is unknown or already on that cell
    Joined,        // into the chunk already on the new cell
    JoinedAndGone, // into that chunk, and its old chunk, left empty, is gone
    NewChunk,      // out of a shared chunk into a new one on the new cell
    NewFinish,     // out of a shared chunk into the finish chunk, made now
    Slid,          // alone: its chunk moved to the new cell and renumbered
    SlidToFinish,  // alone: its chunk became the finish chunk
};

struct SnakesAndLaddersLeaderboardChunkState {
    // Enemy ids; 0 is the user. In display order: opponents by id, the user last.
    std::vector<std::uint32_t> Racers;
    SnakesAndLaddersLeaderboardChunkMode Mode = SnakesAndLaddersLeaderboardChunkMode::Empty;
};

class SnakesAndLaddersLeaderboardModel {
public:
    // `enemies`: (enemy id, cell) pairs.
    SnakesAndLaddersLeaderboardModel(std::uint32_t boardSize, std::uint32_t userCell,
                                     std::span<const std::pair<std::uint32_t, std::uint32_t>> enemies);

    // `racer` 0 is the user.
    SnakesAndLaddersLeaderboardMove Move(std::uint32_t racer, std::uint32_t newCell);

    // The chunks by cell; the finish chunk is filed under the board size.
    const std::map<std::uint32_t, SnakesAndLaddersLeaderboardChunkState>& Chunks() const { return _chunks; }
    // The finish chunk's mode; Empty while there is none.
    SnakesAndLaddersLeaderboardChunkMode FinishMode() const;

private:
    void Add(std::uint32_t cell, std::uint32_t racer);
    void Remove(std::uint32_t cell, std::uint32_t racer);

    std::uint32_t _boardSize;
    std::map<std::uint32_t, std::uint32_t> _cells; // racer → cell
    std::map<std::uint32_t, SnakesAndLaddersLeaderboardChunkState> _chunks;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
