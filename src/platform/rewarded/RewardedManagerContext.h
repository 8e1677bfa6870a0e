#pragma once

#include "base/Exceptions.h"

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Corvane::Platform::RewardedManagerContext {

namespace Detail {
// The registry's entry for `type`, or null; Store throws when taken.
std::shared_ptr<void> Find(std::type_index type);
void Store(const std::type_info& type, std::shared_ptr<void> object);
} // namespace Detail

// Where the popup finds the manager: one object per type for the whole
// runtime. A type is registered once; a second Bind throws
// ArgumentException and keeps the first.
template <typename T> void Bind(std::shared_ptr<T> object) {
    Detail::Store(typeid(T), std::move(object));
}

// The object registered under T, or null.
template <typename T> std::shared_ptr<T> GetInstance() {
    return std::static_pointer_cast<T>(Detail::Find(std::type_index(typeid(T))));
}

} // namespace Corvane::Platform::RewardedManagerContext
