#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Corvane::Engine {

class RenderTarget;

// The current runtime's live render targets and the numbering of its
// targets and texture images: a destroyed image frees its uploaded copies
// in every target of the registry that numbered it. Targets and images are
// made while a runtime is current and keep its registry alive; an image is
// drawn only into targets of its own runtime, so two ids of one registry
// never meet another's. Any thread.
class RenderRegistry {
public:
    // The current runtime's registry (Runtime::Current() throws without one).
    static std::shared_ptr<RenderRegistry> Current();

    std::uint64_t NewTargetId();
    std::uint64_t NewImageId();
    void Add(RenderTarget& target);
    void Remove(RenderTarget& target);
    // Every live target frees its copy of the image.
    void ReleaseEverywhere(std::uint64_t imageId);

private:
    std::mutex _lock;
    std::vector<RenderTarget*> _live;
    std::uint64_t _lastTarget = 0;
    std::uint64_t _lastImage = 0;
};

} // namespace Corvane::Engine
