/*
 * Keeps one object per type for the current runtime, erased to a void pointer. The header's Bind
 * stores under typeid of T and GetInstance looks up by that same type before casting back, so the
 * cast always meets the type that was stored. Both paths lock the registry's mutex.
 */
#include "platform/rewarded/RewardedManagerContext.h"

#include "base/TypeName.h"
#include "core/runtime/Runtime.h"

#include <map>
#include <mutex>
#include <string>

namespace Corvane::Platform::RewardedManagerContext::Detail {

namespace {

struct Registry {
    std::mutex Mutex;
    std::map<std::type_index, std::shared_ptr<void>> Objects;
};

Registry& TheRegistry() {
    return Core::Runtime::Current().GetOrCreate<Registry>();
}

} // namespace

std::shared_ptr<void> Find(std::type_index type) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    const auto it = registry.Objects.find(type);
    return it == registry.Objects.end() ? nullptr : it->second;
}

void Store(const std::type_info& type, std::shared_ptr<void> object) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.Mutex);
    // emplace leaves an existing entry untouched, so the first object stays registered when this
    // throws.
    if (!registry.Objects.emplace(std::type_index(type), std::move(object)).second) {
        throw Base::ArgumentException("An item with the same key has already been added. Key: " +
                                      Base::TypeName(type));
    }
}

} // namespace Corvane::Platform::RewardedManagerContext::Detail
