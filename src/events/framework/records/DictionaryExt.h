#pragma once

#include "storage/serialization/Dictionary.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Events::Core::Records::DictionaryExt {

// Adds the entries of `extra` whose keys `target` lacks, in their order;
// existing keys keep their value.
template <class V>
Serialization::Dictionary<std::string, V>& AddRange(Serialization::Dictionary<std::string, V>& target,
                                                    const Serialization::Dictionary<std::string, V>& extra) {
    for (const auto& [key, value] : extra) {
        target.TryAdd(key, value);
    }
    return target;
}

// "key:value" per entry in insertion order, joined with ","; "" when empty.
std::string FormatToString(const Serialization::Dictionary<std::string, std::string>& map);
std::string FormatToString(const Serialization::Dictionary<std::string, std::uint32_t>& map);

} // namespace Corvane::Tallyrun::Events::Core::Records::DictionaryExt
