/*
 * Keeps the racers grouped into chunks by cell and turns a move into changes of those chunks. Two
 * maps describe the same state, racer to cell and cell to chunk, and Move updates both before it
 * returns. Its result tells whether the chunk itself moved or the racer changed chunks, which a
 * view needs in order to choose what to animate.
 */
#include "events/snakes_and_ladders/ui/leaderboard/SnakesAndLaddersLeaderboardModel.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Mode = SnakesAndLaddersLeaderboardChunkMode;
using Moved = SnakesAndLaddersLeaderboardMove;

// Opponents by ascending id, the user (0) last, so the user is drawn on top.
bool DisplayOrder(std::uint32_t a, std::uint32_t b) {
    // Without this branch 0 would sort first. Comparing 0 with itself gives false, as the sorting
    // algorithms require.
    if (a == 0 || b == 0) {
        return b == 0 && a != 0;
    }
    return a < b;
}

Mode LaidOut(std::size_t count) {
    return count == 0 ? Mode::Empty : count == 1 ? Mode::Single : Mode::Multi;
}

} // namespace

SnakesAndLaddersLeaderboardModel::SnakesAndLaddersLeaderboardModel(
    std::uint32_t boardSize, std::uint32_t userCell,
    std::span<const std::pair<std::uint32_t, std::uint32_t>> enemies)
    : _boardSize(boardSize) {
    for (const auto& [id, cell] : enemies) {
        _cells[id] = cell;
        _chunks[cell].Racers.push_back(id);
    }
    _cells[0] = userCell;
    _chunks[userCell].Racers.push_back(0);
    // The first layout sets each mode from its count, without the move rules.
    for (auto& [cell, chunk] : _chunks) {
        std::ranges::sort(chunk.Racers, DisplayOrder);
        chunk.Mode = LaidOut(chunk.Racers.size());
    }
}

// Say the user and enemy 1 share cell 3 and enemy 2 is alone on 7. Moving enemy 1 to 5 gives
// NewChunk and leaves chunk 3 Single. Moving the user to 7 then gives JoinedAndGone, and chunk 7
// holds 2, 0. Moving enemy 1 on to a free cell gives Slid.
SnakesAndLaddersLeaderboardMove SnakesAndLaddersLeaderboardModel::Move(std::uint32_t racer,
                                                                       std::uint32_t newCell) {
    const auto found = _cells.find(racer);
    if (found == _cells.end() || found->second == newCell) {
        return Moved::None;
    }
    const std::uint32_t oldCell = found->second;
    found->second = newCell;
    // Read before Add, which creates the chunk when it is missing and would make this true in each
    // case.
    const bool target = _chunks.contains(newCell);
    const bool finish = newCell == _boardSize;
    if (_chunks.at(oldCell).Mode == Mode::Single && !target) {
        // The chunk itself moves, and keeps its mode.
        auto node = _chunks.extract(oldCell);
        // Extracting the node changes the key without copying the chunk, so its racers and mode
        // stay as they were.
        node.key() = newCell;
        _chunks.insert(std::move(node));
        return finish ? Moved::SlidToFinish : Moved::Slid;
    }
    Remove(oldCell, racer);
    Add(newCell, racer);
    if (target) {
        // Only a join can empty the old chunk: a lone racer bound for a free cell has already
        // returned above, so otherwise somebody stays behind.
        if (_chunks.at(oldCell).Racers.empty()) {
            _chunks.erase(oldCell);
            return Moved::JoinedAndGone;
        }
        return Moved::Joined;
    }
    return finish ? Moved::NewFinish : Moved::NewChunk;
}

SnakesAndLaddersLeaderboardChunkMode SnakesAndLaddersLeaderboardModel::FinishMode() const {
    const auto finish = _chunks.find(_boardSize);
    return finish == _chunks.end() ? Mode::Empty : finish->second.Mode;
}

void SnakesAndLaddersLeaderboardModel::Add(std::uint32_t cell, std::uint32_t racer) {
    SnakesAndLaddersLeaderboardChunkState& chunk = _chunks[cell];
    // Inserting at the sorted position keeps the display order that the constructor set up.
    chunk.Racers.insert(std::ranges::upper_bound(chunk.Racers, racer, DisplayOrder), racer);
    if (const auto mode = SnakesAndLaddersLeaderboardGeometry::ModeAfter(
            static_cast<std::uint32_t>(chunk.Racers.size()), true)) {
        chunk.Mode = *mode;
    }
}

// May leave an empty chunk in the map with mode Empty; Move erases it.
void SnakesAndLaddersLeaderboardModel::Remove(std::uint32_t cell, std::uint32_t racer) {
    SnakesAndLaddersLeaderboardChunkState& chunk = _chunks.at(cell);
    std::erase(chunk.Racers, racer);
    if (const auto mode = SnakesAndLaddersLeaderboardGeometry::ModeAfter(
            static_cast<std::uint32_t>(chunk.Racers.size()), false)) {
        chunk.Mode = *mode;
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
