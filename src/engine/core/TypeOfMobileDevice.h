#pragma once

#include <cstdint>

namespace Corvane::Utils {

// Device kinds as flags. Phone5: about 16:9 and shorter; Phone: a little
// longer than 16:9; PhoneX: long screens.
enum class TypeOfMobileDevice : std::int32_t {
    None = 0,
    Phone = 1,
    Phone5 = 2,
    PhoneX = 4,
    Tablet = 8,
    All = 15
};

constexpr bool HasFlag(TypeOfMobileDevice value, TypeOfMobileDevice flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Corvane::Utils
