#include "board/generators/legacy/RandomExtensions.h"

#include "base/Random.h"

#include <mutex>

namespace Corvane::Tallyrun::Generators::Legacy {
namespace {

struct SharedSource {
    std::mutex Sync;
    Base::Random Rnd;
};

SharedSource& Shared() {
    static SharedSource source;
    return source;
}

} // namespace

std::int32_t RandomExtensions::NextIndex(std::int32_t count) {
    SharedSource& source = Shared();
    const std::lock_guard lock(source.Sync);
    return source.Rnd.Next(count);
}

} // namespace Corvane::Tallyrun::Generators::Legacy
