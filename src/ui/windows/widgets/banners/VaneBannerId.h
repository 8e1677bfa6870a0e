#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::VaneUI::Banners {

// A banner's identity: a system, a subsystem (an event type) and an item.
struct VaneBannerId {
    std::uint32_t SystemId = 0;
    std::uint32_t SubsystemId = 0;
    std::uint32_t ItemId = 0;

    bool operator==(const VaneBannerId&) const = default;
    // "System: 1, Subsystem: 2, Item: 3".
    std::string ToString() const;
};

} // namespace Corvane::VaneUI::Banners

template <> struct std::hash<Corvane::VaneUI::Banners::VaneBannerId> {
    std::size_t operator()(const Corvane::VaneUI::Banners::VaneBannerId& id) const noexcept {
        std::size_t h = id.SystemId;
        h = h * 31 + id.SubsystemId;
        return h * 31 + id.ItemId;
    }
};
