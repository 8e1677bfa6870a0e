#include "engine/RenderTarget.h"

#include <algorithm>
#include <atomic>

#include "base/Exceptions.h"

namespace Corvane::Engine {

namespace {
// Every live target, so that a destroyed image frees its uploaded copies.
std::vector<RenderTarget*>& LiveTargets() {
    static std::vector<RenderTarget*> targets;
    return targets;
}

std::uint64_t NextTargetId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
} // namespace

void RenderTarget::CopyRect(const RenderTarget&, PixelRect) {
    throw Base::InvalidOperationException("This kind of target keeps no backing store.");
}

RenderTarget::RenderTarget() : _id(NextTargetId()) { LiveTargets().push_back(this); }

RenderTarget::~RenderTarget() {
    auto& live = LiveTargets();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void RenderTarget::ReleaseEverywhere(std::uint64_t imageId) {
    for (RenderTarget* target : LiveTargets()) {
        target->ReleaseImage(imageId);
    }
}

} // namespace Corvane::Engine
