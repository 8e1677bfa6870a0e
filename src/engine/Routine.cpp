/*
 * Runs a coroutine one yield at a time and carries its exceptions out to the caller of Step.
 */
#include "engine/Routine.h"

#include "engine/RoutineState.h"

namespace Corvane::Engine {

bool Coroutine::IsRunning() const {
    return _state && _state->running;
}

std::suspend_always Routine::promise_type::yield_value(Routine&& nested) {
    // No RoutineState exists yet, so `routine` stays null; the scheduler then fetches the pending
    // routine with TakeNested.
    current = YieldInstruction::Make(YieldInstruction::Kind::Routine);
    _pendingNested = std::make_shared<Routine>(std::move(nested));
    return {};
}

bool Routine::Step() {
    if (!_handle || _handle.done()) {
        return false;
    }
    _handle.resume();
    // Taken out of the promise, so the error is thrown only once.
    if (auto error = std::exchange(_handle.promise().error, nullptr)) {
        std::rethrow_exception(error);
    }
    return !_handle.done();
}

} // namespace Corvane::Engine
