#pragma once

#include "storage/serialization/GeneratedContainer.h"
#include "storage/serialization/RecordJson.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>

// A container's record as readable JSON, for the tools that print containers.
namespace Corvane::Serialization {

// Reads one container into `out`; false when the bytes do not read as one.
using ContainerJsonReader = bool (*)(std::span<const std::uint8_t> bytes, nlohmann::ordered_json& out);

// A ContainerJsonReader for T's containers. It needs no more of the JSON
// library than RecordJson.h does, so a table of readers compiles without it.
template <class T> bool ContainerToJson(std::span<const std::uint8_t> bytes, nlohmann::ordered_json& out) {
    auto read = GeneratedContainer<T>::DeserializeContainerSafe(bytes);
    if (!read) {
        return false;
    }
    ToJson(*read, out);
    return true;
}

} // namespace Corvane::Serialization
