#pragma once

#include "base/Event.h"
#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEventEnemyController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Launches, stops and reports one event's opponents. Each reported move is
// saved, then `afterMove` runs (the player's rank), then
// EnemyPositionChanged is raised. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventEnemiesController {
public:
    SnakesAndLaddersEventEnemiesController(SnakesAndLaddersEventContext& context,
                                           std::function<void()> afterMove);

    Base::Event<std::uint8_t, std::uint32_t, std::uint32_t, std::uint32_t, const std::vector<std::uint32_t>&>
        EnemyPositionChanged;

    // With `needShiftThrows` the race starts from now; otherwise every due
    // throw is made at once, silently.
    void Launch(bool needShiftThrows);
    // Stored throws stay: a later launch catches up with them.
    void Stop();
    // (enemy id, cell) in opponent order; empty without opponents.
    std::optional<std::vector<std::pair<std::uint8_t, std::uint32_t>>> GetPositions() const;
    bool HasPendingTimer() const;

private:
    void OnEnemyPositionChanged(std::uint8_t enemyId, std::uint32_t start, std::uint32_t middle,
                                std::uint32_t final, const std::vector<std::uint32_t>& visited);

    SnakesAndLaddersEventContext& _context;
    std::function<void()> _afterMove;
    std::vector<std::unique_ptr<SnakesAndLaddersEventEnemyController>> _enemies;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
