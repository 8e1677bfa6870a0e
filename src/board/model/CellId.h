#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

// The id of a cell, unique within its board and never reused. Converts to
// and from its 32-bit value.
struct CellId {
    static constexpr std::uint32_t InvalidValue = 0xFFFFFFFFu;

    std::uint32_t Value = InvalidValue;

    constexpr CellId() = default;
    constexpr CellId(std::uint32_t value) : Value(value) {}
    constexpr operator std::uint32_t() const { return Value; }

    static constexpr CellId Invalid() { return CellId(InvalidValue); }

    std::string ToString() const { return std::to_string(Value); }
    friend constexpr bool operator==(CellId a, CellId b) { return a.Value == b.Value; }
};

} // namespace Corvane::Tallyrun::Gameplay

template <> struct std::hash<Corvane::Tallyrun::Gameplay::CellId> {
    std::size_t operator()(Corvane::Tallyrun::Gameplay::CellId id) const noexcept {
        return std::hash<std::uint32_t>{}(id.Value);
    }
};
