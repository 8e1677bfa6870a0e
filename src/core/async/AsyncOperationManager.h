#pragma once

#include "core/runtime/DateTime.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Runs one asynchronous operation per id at a time. The registry of running
// operations is locked, so ExecuteSingle and CancelOperation may be called
// from any thread; the operations themselves resume on the main thread.
// Turning a callback into an awaitable task (AwaitContinuation) counts real
// time on the engine's clock: ui/runtime/FrameTasks.h.
namespace Corvane::Tallyrun::Utils::AsyncOperationManager {

enum class Mode {
    // A new operation cancels the one still running under its id.
    CancelPrevious = 0,
    // A new operation does not run while one runs under its id.
    CancelNew = 1,
};

using AsyncOperation = std::function<Core::Tasks::Task<>(Core::Tasks::CancellationToken)>;

// Fire and forget: starts `asyncOperation` with a token of its own under
// `operationId`. Its errors never reach the caller: a cancellation is
// dropped, any other error is reported through HandleException. An empty id
// or operation (ArgumentNullException "operationId" / "asyncOperation") goes
// to the unhandled-task handler, not to the caller. The id's entry goes when
// its operation ends.
void ExecuteSingle(AsyncOperation asyncOperation, std::string operationId, Mode mode = Mode::CancelPrevious);

// Reports `error` as a handled exception of source "AsyncOperationManager." +
// id, reason invalid_value, object id.
void HandleException(std::string_view id, const std::exception_ptr& error);

// Cancels the operation running under the id and answers whether there was
// one. An empty id is ArgumentNullException("operationId").
bool CancelOperation(std::string_view operationId);

// ExecuteSingle (CancelPrevious) of a wait until the shared clock's local now
// is at or past `dateTime`, then `action` (when given).
void WaitUntilSingle(std::string id, Core::DateTime dateTime, std::function<void()> action);

} // namespace Corvane::Tallyrun::Utils::AsyncOperationManager
