#pragma once

#include "base/EnumNames.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Corvane::Extensions {

// Flags and member lists of enumerations. A value is read as its signed
// 64-bit number; the members are the rows of the enum's name table
// (base/EnumNames.h), in value order: ascending by the value read as
// unsigned, rows of equal value in table order.
namespace CoreEnumExt {

namespace Detail {
template <typename E> constexpr std::int64_t ValueOf(E e) {
    return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(e));
}
} // namespace Detail

// True when the two share any set bit: a flag of several bits needs only
// one of them, and a flag of 0 is never set.
template <typename E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E e, E flag) {
    return (Detail::ValueOf(e) & Detail::ValueOf(flag)) != 0;
}

// The 1 bits at positions 0 to significantBytes - 1: the second argument
// counts bits, not bytes. Positions past the width wrap (i mod 64 for the
// 64-bit value, i mod 32 of the value widened to 32 bits otherwise, so an
// 8-bit value reads 0 at positions 8 to 31); the count wraps at 256.
std::uint8_t CountBits(std::int64_t value, int significantBytes);
std::uint8_t CountBits(std::int32_t value, int significantBytes);
std::uint8_t CountBits(std::uint8_t value, int significantBytes);

// Every member of E, in value order.
template <Base::NamedEnum E> std::vector<E> GetEnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumNames(E{})) {
        values.push_back(entry.Value);
    }
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::ranges::stable_sort(values, {}, [](E v) { return static_cast<Unsigned>(v); });
    return values;
}

// Calls `action` with each member that shares a set bit with `e`, in value
// order; a member of value 0 never does.
template <Base::NamedEnum E, typename Action> void DoForAllFlags(E e, Action&& action) {
    for (const E member : GetEnumValues<E>()) {
        if (HasFlag(e, member)) {
            action(member);
        }
    }
}

} // namespace CoreEnumExt

} // namespace Corvane::Extensions
