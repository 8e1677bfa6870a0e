#pragma once

#include "core/tasks/Task.h"
#include "storage/store/WriteResult.h"

#include <memory>

namespace Corvane::LocalDataStorage {

class AnalyticEvents;

namespace TaskExtensions {

// Reports "unexpected_task_exception" when `task` faults (not when it is
// cancelled or succeeds). The report is made on the main thread.
void CatchAndLogFaulted(const Core::Tasks::Task<WriteResult>& task, std::shared_ptr<AnalyticEvents> analytic);
} // namespace TaskExtensions

} // namespace Corvane::LocalDataStorage
