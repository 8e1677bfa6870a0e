#pragma once

#include "core/tasks/Task.h"

// What to do with the errors of finished tasks.
namespace Corvane::Tallyrun::Utils::AsyncExtensions {

// Rethrows the failure of a faulted task; does nothing for a task that
// succeeded, was cancelled or is still running.
void ThrowIfError(const Core::Tasks::Task<>& task);

// A task that completes successfully once `task` has completed, however it
// ended: its failure is taken and dropped.
Core::Tasks::Task<> ContinueWithExceptionHandling(Core::Tasks::Task<> task);

} // namespace Corvane::Tallyrun::Utils::AsyncExtensions
