/*
 * Runs steps as detached coroutines that share one State. ExecuteAsync starts RunStep, which
 * enters the step in the list, announces the count, awaits the step, reports a failure, then
 * removes the entry and announces again. Dispose cancels the shared token and closes the door to
 * new steps without waiting for those still running.
 */
#include "session/tasks/GameTasks.h"

#include "base/Exceptions.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/api/IncorrectSceneException.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskExceptions.h"
#include "session/api/platform/IVaneCrashlytics.h"

#include <list>
#include <mutex>

namespace Corvane::Tallyrun::Gameplay {

// Owned by the runner and by each RunStep frame, so a step that ends after the runner still has
// its list, event and reporters. The mutex guards Steps only.
struct GameTasks::State {
    mutable std::mutex Mutex;
    // One entry per running step, in start order.
    std::list<int> Steps;
    // Cancelled once and not renewed, so a disposed runner cannot be used again.
    Core::Tasks::CancellationTokenSource Source;
    bool IsDisposed = false;
    Base::Event<std::int32_t> CountChanged;
    // Set once at construction.
    GameTasksReporters Reporters;

    std::int32_t Count() const {
        std::lock_guard lock(Mutex);
        return static_cast<std::int32_t>(Steps.size());
    }
};

namespace {

using Core::Tasks::Task;

// Unwraps one level of nesting, so the report names the cause and not its wrapper. An error
// without a nested one comes back unchanged.
std::exception_ptr Inner(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::nested_exception& nested) {
        if (nested.nested_ptr()) {
            return nested.nested_ptr();
        }
    } catch (...) {
    }
    return error;
}

std::string MessageOf(std::exception_ptr error) {
    return Base::ExceptionMessage(error, "Unknown error");
}

// Reports a failed step under "GameTasks." + id.
void HandleException(const GameTasksReporters& reporters, const std::string& id, std::exception_ptr error,
                     bool skipReportingToCrashlytics) {
    const std::exception_ptr inner = Inner(std::move(error));
    const std::string message = MessageOf(inner);
    if (reporters.Errors) {
        // The report's message is the error's message and its stack text;
        // C++ errors carry no stack, so the message stands alone.
        reporters.Errors->SendGameHandledException(id, Platform::ExceptionReason::invalid_value,
                                                   "GameTasks." + id, message);
    }
    if (!skipReportingToCrashlytics && reporters.Crashlytics) {
        reporters.Crashlytics->LogException(message, "");
    }
}

Task<> RunStep(std::shared_ptr<GameTasks::State> state, GameTasks::Step func, std::string operationId,
               std::shared_ptr<const void> keepAlive) {
    std::list<int>::iterator node;
    std::int32_t count = 0;
    {
        std::lock_guard lock(state->Mutex);
        // A list keeps this iterator valid while other steps come and go: of A, B and C, B may end
        // first and erase just its own entry.
        node = state->Steps.insert(state->Steps.end(), 0);
        count = static_cast<std::int32_t>(state->Steps.size());
    }
    // The lock is released by now; a handler that reads Count would otherwise lock the same
    // non-recursive mutex twice.
    state->CountChanged.Invoke(count);
    try {
        // func lives in this coroutine's frame, so the captures of a lambda step stay valid across
        // its waits. An empty func throws here and is reported like other failures.
        Task<> task = func(state->Source.Token());
        // A step may return an empty task when it has nothing to wait for; it then counts as
        // finished.
        if (task.Valid()) {
            co_await task;
        }
    } catch (const Core::Tasks::OperationCanceledException&) {
    } catch (const IncorrectSceneException&) {
        HandleException(state->Reporters, operationId, std::current_exception(), true);
    } catch (...) {
        HandleException(state->Reporters, operationId, std::current_exception(), false);
    }
    {
        std::lock_guard lock(state->Mutex);
        state->Steps.erase(node);
        count = static_cast<std::int32_t>(state->Steps.size());
    }
    // Released before the last notice, so handlers run when this step no longer holds the
    // controller.
    keepAlive.reset();
    state->CountChanged.Invoke(count);
}

} // namespace

GameTasks::GameTasks(Base::Event<>* quitting, GameTasksReporters reporters)
    : _state(std::make_shared<State>()) {
    _state->Reporters = std::move(reporters);
    if (quitting) {
        // The raw this is sound because the destructor calls Dispose, which drops this
        // subscription.
        _quitting = quitting->Subscribe([this] { Dispose(); });
    }
}

GameTasks::~GameTasks() {
    Dispose();
}

std::int32_t GameTasks::Count() const {
    return _state->Count();
}

Base::Event<std::int32_t>& GameTasks::CountChanged() {
    return _state->CountChanged;
}

void GameTasks::ExecuteAsync(Step func, std::string operationId, std::shared_ptr<const void> keepAlive) {
    if (_state->IsDisposed) {
        return;
    }
    // The step's frame owns the state, so the runner may go before it ends.
    Core::Tasks::Forget(RunStep(_state, std::move(func), std::move(operationId), std::move(keepAlive)));
}

void GameTasks::Dispose() {
    if (_state->IsDisposed) {
        return;
    }
    _quitting.Reset();
    // Set before the cancel, so code that the cancel wakes finds new steps refused and a nested
    // Dispose returns at once.
    _state->IsDisposed = true;
    _state->Source.Cancel();
}

} // namespace Corvane::Tallyrun::Gameplay
