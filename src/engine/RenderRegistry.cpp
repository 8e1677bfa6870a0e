/*
 * Numbers a runtime's targets and images and lists its live targets, so that a destroyed image can
 * be released from each of them. One mutex guards the counters and the list.
 */
#include "engine/RenderRegistry.h"

#include "core/runtime/Runtime.h"
#include "engine/RenderTarget.h"

#include <algorithm>

namespace Corvane::Engine {

namespace {
struct Kept {
    std::shared_ptr<RenderRegistry> Registry = std::make_shared<RenderRegistry>();
};
} // namespace

std::shared_ptr<RenderRegistry> RenderRegistry::Current() {
    return Core::Runtime::Current().GetOrCreate<Kept>().Registry;
}

std::uint64_t RenderRegistry::NewTargetId() {
    const std::lock_guard lock(_lock);
    // Incremented before use, so the first id is 1.
    return ++_lastTarget;
}

std::uint64_t RenderRegistry::NewImageId() {
    const std::lock_guard lock(_lock);
    return ++_lastImage;
}

void RenderRegistry::Add(RenderTarget& target) {
    const std::lock_guard lock(_lock);
    _live.push_back(&target);
}

void RenderRegistry::Remove(RenderTarget& target) {
    const std::lock_guard lock(_lock);
    _live.erase(std::remove(_live.begin(), _live.end(), &target), _live.end());
}

void RenderRegistry::ReleaseEverywhere(std::uint64_t imageId) {
    // Held through the whole loop, so no target can leave the list midway. ReleaseImage must not
    // call back into this registry: the mutex is not recursive.
    const std::lock_guard lock(_lock);
    for (RenderTarget* target : _live) {
        target->ReleaseImage(imageId);
    }
}

} // namespace Corvane::Engine
