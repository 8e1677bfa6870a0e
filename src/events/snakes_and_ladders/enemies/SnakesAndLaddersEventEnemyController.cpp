#include "events/snakes_and_ladders/enemies/SnakesAndLaddersEventEnemyController.h"

#include "engine/Gamehost.h"
#include "events/framework/records/DateTimeExt.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// A filler stands for a throw after the finish; a record without a final
// cell cannot be played either. Both end the schedule.
bool IsPlayable(const SnakesAndLaddersEventEnemyThrowData& record) {
    return record.DiceValue != 0 && record.FinalPosition != 0;
}

} // namespace

SnakesAndLaddersEventEnemyController::SnakesAndLaddersEventEnemyController(
    SnakesAndLaddersEventContext& context, std::size_t index, AnalyticsEnemyRollDelegate analytics)
    : _context(context), _index(index), _analytics(std::move(analytics)) {}

SnakesAndLaddersEventEnemyController::~SnakesAndLaddersEventEnemyController() {
    // At the process's end the engine host may have stopped first; its
    // routines went with it, so the handle is only let go.
    if (!Engine::Gamehost::CurrentOrNull()) {
        _timer.reset();
        return;
    }
    StopController();
}

bool SnakesAndLaddersEventEnemyController::ShiftThrows() {
    auto& enemy = Enemy();
    auto& throws = enemy.Throws;
    const std::size_t starts = enemy.StartThrows;
    if (throws.size() < starts) {
        return false;
    }
    const std::uint32_t now = _context.Now();
    // Signed and clamped: a clock set back before the start must not wrap
    // the shift round and push every throw past the event.
    const std::int64_t shift =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(now) - _context.MetaData().StartDate);
    for (std::size_t i = 0; i < starts; ++i) {
        throws[i].Date = static_cast<std::uint32_t>(throws[i].Date + shift);
    }
    std::size_t missed = 0;
    std::size_t expected = starts;
    for (std::size_t i = starts; i < throws.size(); ++i) {
        missed += throws[i].Date <= now ? 1 : 0;
        expected += throws[i].DiceValue != 0 ? 1 : 0;
    }
    if (missed > 0) {
        for (std::size_t i = starts; i + missed < throws.size(); ++i) {
            throws[i].Date = throws[i + missed].Date;
        }
        throws.resize(throws.size() - missed);
    }
    while (!throws.empty() && throws.back().DiceValue == 0) {
        throws.pop_back();
    }
    if (enemy.FinishDate != 0) {
        enemy.FinishDate = throws.size() < expected ? 0 : throws.back().Date;
    }
    return true;
}

bool SnakesAndLaddersEventEnemyController::ActualizeData() {
    auto& throws = Enemy().Throws;
    const std::uint32_t now = _context.Now();
    bool made = false;
    while (!throws.empty() && throws.front().Date <= now && IsPlayable(throws.front())) {
        const auto record = throws.front();
        const auto from = Enemy().CellPosition;
        throws.erase(throws.begin());
        MakeThrow(record);
        _analytics(Enemy().EnemyId, record.Date, record.DiceValue, from, record.FinalPosition,
                   static_cast<std::uint32_t>(throws.size()));
        made = true;
    }
    return made;
}

bool SnakesAndLaddersEventEnemyController::MakeThrow(const SnakesAndLaddersEventEnemyThrowData& record) {
    auto& enemy = Enemy();
    enemy.CellPosition = record.FinalPosition;
    const auto boardSize = _context.Data.Board->BoardSize;
    if (record.FinalPosition < boardSize) {
        const auto cell = enemy.CellPosition;
        std::erase_if(_context.Data.Board->AvailableRewards,
                      [cell](const auto& r) { return r.Cell == cell; });
    }
    return record.FinalPosition >= boardSize;
}

void SnakesAndLaddersEventEnemyController::LaunchController(PositionChangeDelegate onChange) {
    if (Enemy().Throws.empty()) {
        return;
    }
    _onChange = std::move(onChange);
    Arm(Enemy().Throws.front().Date);
}

void SnakesAndLaddersEventEnemyController::StopController() {
    _onChange = nullptr;
    if (_timer) {
        _context.Timers.StopTimer(_timer);
        _timer.reset();
    }
}

void SnakesAndLaddersEventEnemyController::Arm(std::uint32_t date) {
    // A due time runs OnTimeToThrow inside SetupTimer, which may arm the next
    // timer itself; the null answer must not overwrite that handle.
    auto timer = _context.Timers.SetupTimer(Core::Records::DateTimeExt::FromUnixTimestamp(date),
                                            {this, "OnTimeToThrow", [this] { OnTimeToThrow(); }});
    if (timer) {
        _timer = std::move(timer);
    }
}

void SnakesAndLaddersEventEnemyController::OnTimeToThrow() {
    _timer.reset();
    const std::uint32_t now = _context.Now();
    std::vector<std::uint32_t> visited;
    auto& throws = Enemy().Throws;
    while (!throws.empty()) {
        if (!IsPlayable(throws.front())) {
            throws.clear();
            StopController();
            return;
        }
        const auto record = throws.front();
        const auto from = Enemy().CellPosition;
        throws.erase(throws.begin());
        const bool finished = MakeThrow(record);
        _analytics(Enemy().EnemyId, record.Date, record.DiceValue, from, record.FinalPosition,
                   static_cast<std::uint32_t>(throws.size()));
        if (finished) {
            throws.clear();
        }
        if (throws.empty() || throws.front().Date > now) {
            // The callback may stop this controller; keep what is needed.
            const auto onChange = _onChange;
            const bool more = !throws.empty();
            if (more) {
                Arm(throws.front().Date);
            } else {
                StopController();
            }
            if (onChange) {
                onChange(Enemy().EnemyId, from, record.MiddlePosition, record.FinalPosition, visited);
            }
            return;
        }
        visited.push_back(record.FinalPosition);
    }
    StopController();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
