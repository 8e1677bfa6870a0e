#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Corvane::VaneUI::Widgets {

// Who a card belongs to: a system, a subsystem (an event type, say) and an
// item (an event id). Equal only to an id of the same class with the same
// numbers, so a feature's own id class never matches a plain id.
class VaneWidgetId {
public:
    VaneWidgetId(std::uint32_t systemId, std::uint32_t subsystemId, std::uint32_t itemId)
        : _systemId(systemId), _subsystemId(subsystemId), _itemId(itemId) {}
    virtual ~VaneWidgetId() = default;

    std::uint32_t SystemId() const { return _systemId; }
    std::uint32_t SubsystemId() const { return _subsystemId; }
    std::uint32_t ItemId() const { return _itemId; }

    bool operator==(const VaneWidgetId& other) const {
        return typeid(*this) == typeid(other) && _systemId == other._systemId &&
               _subsystemId == other._subsystemId && _itemId == other._itemId;
    }
    std::size_t Hash() const {
        std::size_t h = _systemId;
        h = h * 31 + _subsystemId;
        return h * 31 + _itemId;
    }

private:
    std::uint32_t _systemId;
    std::uint32_t _subsystemId;
    std::uint32_t _itemId;
};

} // namespace Corvane::VaneUI::Widgets

template <> struct std::hash<Corvane::VaneUI::Widgets::VaneWidgetId> {
    std::size_t operator()(const Corvane::VaneUI::Widgets::VaneWidgetId& id) const noexcept {
        return id.Hash();
    }
};
