#pragma once

#include "storage/serialization/GeneratedContainer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The one body behind both facades of the module's containers.
namespace Corvane::Awards::Detail {

template <class T> std::vector<std::uint8_t> SerializeContainer(const T& data) {
    return Serialization::GeneratedContainer<T>::SerializeContainer(data);
}

// The ObjectForm profile has reported a failure by the time this returns.
template <class T> std::optional<T> TryDeserializeContainer(std::span<const std::uint8_t> bytes) {
    auto read = Serialization::GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    if (!read) {
        return std::nullopt;
    }
    return std::move(read).Value();
}

} // namespace Corvane::Awards::Detail
