#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

#include <cstddef>
#include <memory>
#include <optional>

namespace Corvane::Core::Tasks {

// A clock that only moves when told to, and the delays that wait on it. The
// unit is the owner's (game seconds for Game(); frames would do as well).
// Nothing here reads a system clock, so tests drive time by hand.
// Thread-safe, though normally driven from the main thread.
class TaskClock {
public:
    TaskClock();
    TaskClock(const TaskClock&) = delete;
    TaskClock& operator=(const TaskClock&) = delete;
    // Cancels the delays still pending.
    ~TaskClock();

    double Now() const;

    // Moves the clock on by `delta` (not negative, else ArgumentOutOfRange
    // "delta") and completes every delay whose end is reached, earliest end
    // first, delays with the same end in the order they were made. Their
    // awaiters resume at the next dispatcher drain.
    void Advance(double delta);

    // A task that completes once the clock has moved `amount` on from now.
    // A token cancelled already gives a cancelled task; a token cancelled
    // later cancels it at that moment. An amount of 0 completes at once; a
    // negative one gives a task faulted with ArgumentOutOfRangeException
    // naming "amount" and "Value should be non-negative".
    Task<> Delay(double amount, CancellationToken token = {});

    std::size_t PendingDelays() const;
    // How far the clock must move until the earliest pending delay ends
    // (0 when one is due); none when no delay waits.
    std::optional<double> UntilNextEnd() const;

    // The game-time clock in seconds that the engine advances every frame by
    // the scaled frame time: the current runtime's.
    static TaskClock& Game();

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

// TaskClock::Game().Delay with the parameter named "seconds".
Task<> Delay(double seconds, CancellationToken token = {});

} // namespace Corvane::Core::Tasks
