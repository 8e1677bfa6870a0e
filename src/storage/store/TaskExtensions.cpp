/*
 * Attaches a continuation to a write task that reports a fault; an invalid task or a null
 * `analytic` is ignored.
 */
#include "storage/store/TaskExtensions.h"

#include "storage/store/AnalyticEvents.h"

namespace Corvane::LocalDataStorage {

void TaskExtensions::CatchAndLogFaulted(const Core::Tasks::Task<WriteResult>& task,
                                        std::shared_ptr<AnalyticEvents> analytic) {
    if (!task.Valid() || !analytic) {
        return;
    }
    // The continuation shares ownership of `analytic`, so the caller may drop its own pointer.
    task.ContinueWith([analytic = std::move(analytic)](const Core::Tasks::Task<WriteResult>& ended) {
        if (ended.IsFaulted()) {
            analytic->SendUnexpectedTaskException(ended.Exception());
        }
    });
}

} // namespace Corvane::LocalDataStorage
