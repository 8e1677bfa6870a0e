#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Awards {

// Cup (one month of the daily challenge) or trophy (an event or tournament).
enum class AwardType : std::int32_t { None = 0, Challenge = 1, Event = 2 };

constexpr auto EnumNames(AwardType) {
    return std::to_array<Base::EnumName<AwardType>>(
        {{AwardType::None, "None"}, {AwardType::Challenge, "Challenge"}, {AwardType::Event, "Event"}});
}

} // namespace Corvane::Awards
