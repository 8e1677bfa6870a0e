#pragma once

#include "core/async/VaneQueue.h"
#include "core/di/Bindable.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Corvane::Tallyrun::Queue {

// The task queues of the app, each found by its id and made on first request.
// Lives as long as the project context; main thread only.
class VaneQueueManager : public virtual Core::Bindable {
public:
    // The queue under `id`; the same object for as long as the manager lives.
    VaneQueue& GetQueue(std::int32_t id);
    // Cancels every queue's token; the queues keep their lists and stay here.
    void Dispose();

private:
    std::unordered_map<std::int32_t, std::unique_ptr<VaneQueue>> _queues;
};

} // namespace Corvane::Tallyrun::Queue
