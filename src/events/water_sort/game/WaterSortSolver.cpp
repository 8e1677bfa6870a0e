/*
 * Searches positions breadth first from the level's start, trying every ordered pair of flasks
 * with the same CanMakeMove and MakeMove as the game. KeyOf reduces a position to its layers
 * alone, and the set of keys keeps a position from being queued twice. Each position is a copy, so
 * the level passed in is not changed.
 */
#include "events/water_sort/game/WaterSortSolver.h"

#include "events/water_sort/game/WaterSortPourRules.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortSolver {

namespace {

using Flasks = std::vector<WaterSortLevelFlaskDataModel>;

// The position with its flasks in a canonical order, as bytes.
std::string KeyOf(const Flasks& flasks) {
    std::vector<std::string> parts;
    parts.reserve(flasks.size());
    for (const auto& flask : flasks) {
        std::string part;
        part.reserve(flask.Colors.size() * 4);
        for (const std::uint32_t color : flask.Colors) {
            for (int shift = 0; shift < 32; shift += 8) {
                part.push_back(static_cast<char>((color >> shift) & 0xFF));
            }
        }
        parts.push_back(std::move(part));
    }
    // Sorting drops the order of the flasks. The byte length before each part keeps the
    // boundaries: without it, {1, 2} beside an empty flask would give the same key as {1} beside
    // {2}.
    std::sort(parts.begin(), parts.end());
    std::string key;
    for (const auto& part : parts) {
        key += std::to_string(part.size());
        key += ':';
        key += part;
    }
    return key;
}

bool IsWon(const Flasks& flasks, std::uint32_t capacity) {
    return std::all_of(flasks.begin(), flasks.end(), [capacity](const WaterSortLevelFlaskDataModel& flask) {
        // Judged from the layers, not from the stored IsCompleted, so the level need not have been
        // through PrepareForPlay.
        return flask.Colors.empty() || WaterSortPourRules::CheckOnComplete(flask, capacity);
    });
}

} // namespace

Solution Solve(const WaterSortEventLevelProgressDataModel& level, std::size_t positionLimit) {
    const std::uint32_t capacity = level.FlasksCapacity;
    Flasks start(level.Flasks.begin(), level.Flasks.end());
    Solution solution;
    if (IsWon(start, capacity)) {
        solution.Outcome = Verdict::Solvable;
        solution.Positions = 1;
        return solution;
    }
    std::unordered_set<std::string> seen{KeyOf(start)};
    std::deque<std::pair<Flasks, std::uint32_t>> queue;
    queue.emplace_back(std::move(start), 0);
    while (!queue.empty()) {
        // Moved into locals before pop_front() destroys the element.
        auto [position, pours] = std::move(queue.front());
        queue.pop_front();
        for (std::size_t from = 0; from < position.size(); ++from) {
            for (std::size_t to = 0; to < position.size(); ++to) {
                if (from == to || !WaterSortPourRules::CanMakeMove(position[from], position[to], capacity)) {
                    continue;
                }
                Flasks next = position;
                // A pour of nothing leads back to the same position, for example when the target
                // is already above capacity.
                if (WaterSortPourRules::MakeMove(next[from], next[to], capacity).Count == 0) {
                    continue;
                }
                if (!seen.insert(KeyOf(next)).second) {
                    continue;
                }
                // The queue hands out positions in order of their pours, so the first win found
                // has the fewest.
                if (IsWon(next, capacity)) {
                    solution.Outcome = Verdict::Solvable;
                    solution.Pours = pours + 1;
                    solution.Positions = seen.size();
                    return solution;
                }
                // Checked after the win test, so a winning position that crosses the limit still
                // counts. The outcome keeps its default, Undecided.
                if (seen.size() > positionLimit) {
                    solution.Positions = seen.size();
                    return solution;
                }
                queue.emplace_back(std::move(next), pours + 1);
            }
        }
    }
    // The queue ran dry within the limit, so every reachable position was seen and none was won.
    solution.Outcome = Verdict::Unsolvable;
    solution.Positions = seen.size();
    return solution;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortSolver
