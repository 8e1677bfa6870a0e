#pragma once

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Queue {

// One job of a VaneQueue.
class IVaneQueueTask {
public:
    virtual ~IVaneQueueTask() = default;

    // Stored and shown only: a queue never orders by it.
    virtual int Priority() const = 0;
    virtual Core::Tasks::CancellationToken Token() const = 0;
    virtual const std::optional<std::string>& Id() const = 0;
    // Starts the work; the queue awaits the task returned.
    virtual Core::Tasks::Task<> Execute() = 0;
};

} // namespace Corvane::Tallyrun::Queue
