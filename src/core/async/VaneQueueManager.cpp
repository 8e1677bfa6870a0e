/*
 * Creates task queues on first request and passes a cancellation on to each of them.
 */
#include "core/async/VaneQueueManager.h"

namespace Corvane::Tallyrun::Queue {

VaneQueue& VaneQueueManager::GetQueue(std::int32_t id) {
    // For a new id, operator[] inserts a null pointer, which is filled below.
    std::unique_ptr<VaneQueue>& queue = _queues[id];
    if (!queue) {
        queue = std::make_unique<VaneQueue>();
    }
    return *queue;
}

void VaneQueueManager::Dispose() {
    for (auto& [id, queue] : _queues) {
        queue->Dispose();
    }
}

} // namespace Corvane::Tallyrun::Queue
