/*
 * Defines a small identifier compared and hashed over all four parts, so equal ids hash alike and
 * can serve as keys in unordered containers.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Corvane::Core {

// A four-part identifier with value equality.
struct VaneId {
    std::uint32_t SystemId = 0;
    std::uint32_t SubsystemId = 0;
    std::uint32_t ItemId = 0;
    std::uint32_t PartId = 0;

    constexpr VaneId() = default;
    constexpr VaneId(std::uint32_t systemId, std::uint32_t subsystemId, std::uint32_t itemId,
                     std::uint32_t partId = 0)
        : SystemId(systemId), SubsystemId(subsystemId), ItemId(itemId), PartId(partId) {}

    constexpr bool operator==(const VaneId&) const = default;
    std::size_t Hash() const noexcept {
        std::uint64_t h = 1469598103934665603ULL;
        // Multiplying after each XOR makes position count, so swapping two parts normally changes
        // the hash.
        for (std::uint32_t part : {SystemId, SubsystemId, ItemId, PartId}) {
            h = (h ^ part) * 1099511628211ULL;
        }
        // Where size_t has 32 bits, only the low half is kept.
        return static_cast<std::size_t>(h);
    }
};

} // namespace Corvane::Core

template <> struct std::hash<Corvane::Core::VaneId> {
    std::size_t operator()(const Corvane::Core::VaneId& id) const noexcept { return id.Hash(); }
};
