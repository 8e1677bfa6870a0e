/*
 * Adapts a plain factory function to a queue task; the task is not made until Execute runs.
 */
#include "core/async/AsyncTask.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Queue {

AsyncTask::AsyncTask(Factory factory, int priority, Core::Tasks::CancellationToken token,
                     std::optional<std::string> id)
    : BaseTask(priority, std::move(token), std::move(id)), _factory(std::move(factory)) {
    // Checked here so that an empty factory fails at construction, not later inside the queue's
    // loop.
    if (!_factory) {
        throw Base::ArgumentNullException("factory");
    }
}

Core::Tasks::Task<> AsyncTask::Execute() {
    return _factory(Token());
}

} // namespace Corvane::Tallyrun::Queue
