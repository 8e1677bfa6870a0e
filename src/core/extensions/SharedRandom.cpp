#include "core/extensions/SharedRandom.h"

#include <mutex>
#include <utility>

#include "base/Random.h"

namespace Corvane::Extensions {
namespace {

struct SourceSlot {
    std::mutex Mutex;
    SharedRandom::Source Source;
    Base::Random Default;
};

SourceSlot& Slot() {
    static SourceSlot* slot = new SourceSlot();
    return *slot;
}

} // namespace

std::int32_t SharedRandom::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    SharedRandom::Source source;
    auto& slot = Slot();
    {
        std::lock_guard lock(slot.Mutex);
        if (!slot.Source) {
            return slot.Default.Next(minInclusive, maxExclusive);
        }
        source = slot.Source;
    }
    return source(minInclusive, maxExclusive);
}

SharedRandom::Source SharedRandom::SetSource(Source source) {
    auto& slot = Slot();
    std::lock_guard lock(slot.Mutex);
    return std::exchange(slot.Source, std::move(source));
}

} // namespace Corvane::Extensions
