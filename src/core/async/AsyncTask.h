#pragma once

#include "core/async/BaseTask.h"

#include <functional>

namespace Corvane::Tallyrun::Queue {

// Work given as a function of the task's token that returns a task.
class AsyncTask final : public BaseTask {
public:
    using Factory = std::function<Core::Tasks::Task<>(Core::Tasks::CancellationToken)>;

    // An empty factory is ArgumentNullException("factory").
    AsyncTask(Factory factory, int priority, Core::Tasks::CancellationToken token,
              std::optional<std::string> id);

    // The factory's own task, called with Token().
    Core::Tasks::Task<> Execute() override;

private:
    Factory _factory;
};

} // namespace Corvane::Tallyrun::Queue
