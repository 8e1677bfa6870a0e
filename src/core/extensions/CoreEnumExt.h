#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Corvane::Extensions {

// One member of an enumeration.
template <typename E>
struct EnumEntry {
    E Value;
    std::string_view Name;
};

// An enumeration lists its members for these helpers with a function in its
// own namespace, found by argument-dependent lookup:
//     constexpr std::array<EnumEntry<Fruit>, 2> DescribeEnum(Fruit) {
//         return {{{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}};
//     }
template <typename E>
concept DescribedEnum = std::is_enum_v<E> && requires { DescribeEnum(E{}); };

class CoreEnumExt {
public:
    CoreEnumExt() = delete;

    template <typename E>
        requires std::is_enum_v<E>
    static constexpr std::int64_t ToInt64(E value) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value));
    }

    // True when the values share any set bit; a flag of 0 gives false.
    template <typename E>
        requires std::is_enum_v<E>
    static constexpr bool HasFlag(E e, E flag) {
        return (ToInt64(e) & ToInt64(flag)) != 0;
    }

    // The 1 bits at positions 0 to significantBytes - 1 (positions, not
    // bytes). Positions past the width wrap: bit i mod 64 here, i mod 32 for
    // the narrower forms (an 8-bit value reads 0 above bit 7).
    static constexpr std::uint8_t CountBits(std::int64_t value, int significantBytes) {
        int count = 0;
        for (int i = 0; i < significantBytes; ++i) {
            count += static_cast<int>((static_cast<std::uint64_t>(value) >> (i % 64)) & 1U);
        }
        return static_cast<std::uint8_t>(count);
    }
    static constexpr std::uint8_t CountBits(std::int32_t value, int significantBytes) {
        int count = 0;
        for (int i = 0; i < significantBytes; ++i) {
            count += static_cast<int>((static_cast<std::uint32_t>(value) >> (i % 32)) & 1U);
        }
        return static_cast<std::uint8_t>(count);
    }
    static constexpr std::uint8_t CountBits(std::uint8_t value, int significantBytes) {
        return CountBits(static_cast<std::int32_t>(value), significantBytes);
    }

    // Every member in value order (ascending, read as unsigned).
    template <DescribedEnum E>
    static std::vector<E> GetEnumValues() {
        const auto entries = DescribeEnum(E{});
        std::vector<E> values;
        values.reserve(entries.size());
        for (const auto& entry : entries) {
            values.push_back(entry.Value);
        }
        std::stable_sort(values.begin(), values.end(), [](E a, E b) {
            return static_cast<std::uint64_t>(ToInt64(a)) < static_cast<std::uint64_t>(ToInt64(b));
        });
        return values;
    }

    // `action` for each member sharing a set bit with `e`, in value order;
    // a member of value 0 never is.
    template <DescribedEnum E, typename F>
    static void DoForAllFlags(E e, F&& action) {
        for (E member : GetEnumValues<E>()) {
            if (HasFlag(e, member)) {
                action(member);
            }
        }
    }
};

} // namespace Corvane::Extensions
