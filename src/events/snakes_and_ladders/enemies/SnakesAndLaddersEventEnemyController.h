#pragma once

#include "events/snakes_and_ladders/progress/SnakesAndLaddersEventContext.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Plays one opponent's stored throws when their times come. The opponent's
// record is the event data's Enemies entry at `index`; the array must not
// change size while a controller exists. Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersEventEnemyController {
public:
    // (enemy, throw date, die, cell before, cell after, throws still to come).
    using AnalyticsEnemyRollDelegate = std::function<void(std::uint8_t, std::uint32_t, std::uint8_t,
                                                          std::uint32_t, std::uint32_t, std::uint32_t)>;
    // (enemy, cell before, cell the last die reached, cell after, the cells
    // the earlier throws of one burst ended on).
    using PositionChangeDelegate = std::function<void(std::uint8_t, std::uint32_t, std::uint32_t,
                                                      std::uint32_t, const std::vector<std::uint32_t>&)>;

    SnakesAndLaddersEventEnemyController(SnakesAndLaddersEventContext& context, std::size_t index,
                                         AnalyticsEnemyRollDelegate analytics);
    ~SnakesAndLaddersEventEnemyController();
    SnakesAndLaddersEventEnemyController(const SnakesAndLaddersEventEnemyController&) = delete;
    SnakesAndLaddersEventEnemyController& operator=(const SnakesAndLaddersEventEnemyController&) = delete;

    // Starts the race from now: the start throws move by the time since the
    // event's start, missed later throws are dropped from the path's end.
    // Whether the record changed.
    bool ShiftThrows();
    // Makes every throw already due, without the position callback.
    bool ActualizeData();
    void LaunchController(PositionChangeDelegate onChange);
    // Drops the callback and cancels the pending timer.
    void StopController();
    bool IsWaiting() const { return _timer != nullptr; }

private:
    SnakesAndLaddersEventEnemyData& Enemy() const { return _context.Data.Enemies[_index]; }
    bool MakeThrow(const SnakesAndLaddersEventEnemyThrowData& record);
    void Arm(std::uint32_t date);
    void OnTimeToThrow();

    SnakesAndLaddersEventContext& _context;
    std::size_t _index;
    AnalyticsEnemyRollDelegate _analytics;
    PositionChangeDelegate _onChange;
    std::shared_ptr<Core::EventsTimerBehaviour::TimerData> _timer;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
