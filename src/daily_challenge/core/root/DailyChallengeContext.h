#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Corvane::Tallyrun::DailyChallenge {

// The module's own service map, where its windows and components find the
// root and its sub-controllers. Each runtime has its own, so nothing is
// process-wide and a test's map goes with its runtime.
namespace DailyChallengeContext {

namespace Detail {
void Bind(const std::type_info& type, std::shared_ptr<void> object);
std::shared_ptr<void> Find(std::type_index type);
void Unbind(std::type_index type);
} // namespace Detail

// A type is bound once: a second binding throws InvalidOperationException.
template <typename T> void Bind(std::shared_ptr<T> object) {
    Detail::Bind(typeid(T), std::const_pointer_cast<std::remove_const_t<T>>(std::move(object)));
}

// Null when nothing is bound under T.
template <typename T> std::shared_ptr<T> GetInstance() {
    return std::static_pointer_cast<T>(Detail::Find(typeid(T)));
}

template <typename T> void Unbind() {
    Detail::Unbind(typeid(T));
}

// Unbinds everything. The module's owner calls it as it goes: the map
// holds the root, which holds the game's services, and would otherwise keep
// them until the runtime ends, after the engine host they stop on. Nothing
// when no runtime is current.
void Clear();

} // namespace DailyChallengeContext

} // namespace Corvane::Tallyrun::DailyChallenge
