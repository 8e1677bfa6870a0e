/*
 * Keeps one controller per opponent record and runs them as a group. Launch rebuilds them, brings
 * the stored data up to date and only then arms their timers; later moves come back through
 * OnEnemyPositionChanged. Positions are read from the event data, not from the controllers.
 */
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEventEnemiesController.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

SnakesAndLaddersEventEnemiesController::SnakesAndLaddersEventEnemiesController(
    SnakesAndLaddersEventContext& context, std::function<void()> afterMove)
    : _context(context), _afterMove(std::move(afterMove)) {}

void SnakesAndLaddersEventEnemiesController::Launch(bool needShiftThrows) {
    Stop();
    _enemies.clear();
    const auto analytics = [this](std::uint8_t enemyId, std::uint32_t date, std::uint8_t dice,
                                  std::uint32_t from, std::uint32_t to, std::uint32_t available) {
        SnakesAndLaddersAnalytics::OnProgressChangedEnemy(_context.AnalyticsSource, enemyId, date, dice,
                                                          available, from, to);
    };
    for (std::size_t i = 0; i < _context.Data.Enemies.size(); ++i) {
        _enemies.push_back(std::make_unique<SnakesAndLaddersEventEnemyController>(_context, i, analytics));
    }
    bool changed = false;
    for (auto& enemy : _enemies) {
        // The call stands left of `||` so that it runs for every opponent; the other way round,
        // the first change would skip the rest.
        changed = (needShiftThrows ? enemy->ShiftThrows() : enemy->ActualizeData()) || changed;
    }
    if (changed) {
        _context.SaveData();
    }
    // A separate loop, because arming a throw that is already due can report a move at once; by
    // then all opponents are up to date and saved.
    for (auto& enemy : _enemies) {
        enemy->LaunchController([this](std::uint8_t id, std::uint32_t start, std::uint32_t middle,
                                       std::uint32_t final, const std::vector<std::uint32_t>& visited) {
            OnEnemyPositionChanged(id, start, middle, final, visited);
        });
    }
}

void SnakesAndLaddersEventEnemiesController::Stop() {
    for (auto& enemy : _enemies) {
        enemy->StopController();
    }
}

std::optional<std::vector<std::pair<std::uint8_t, std::uint32_t>>>
SnakesAndLaddersEventEnemiesController::GetPositions() const {
    if (_context.Data.Enemies.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<std::uint8_t, std::uint32_t>> positions;
    for (const auto& enemy : _context.Data.Enemies) {
        positions.emplace_back(enemy.EnemyId, enemy.CellPosition);
    }
    return positions;
}

bool SnakesAndLaddersEventEnemiesController::HasPendingTimer() const {
    return std::ranges::any_of(_enemies, [](const auto& enemy) { return enemy->IsWaiting(); });
}

// A burst of due throws arrives as one call, with `start` the cell before its last throw. Going 5
// to 8 and then 8 to 12 without movers gives start 8, middle 12, final 12 and visited {8}.
void SnakesAndLaddersEventEnemiesController::OnEnemyPositionChanged(
    std::uint8_t enemyId, std::uint32_t start, std::uint32_t middle, std::uint32_t final,
    const std::vector<std::uint32_t>& visited) {
    _context.SaveData();
    if (_afterMove) {
        _afterMove();
    }
    EnemyPositionChanged(enemyId, start, middle, final, visited);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
