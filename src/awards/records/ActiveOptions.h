/*
 * Combines and tests the award tab flags as plain integer bits, and gives the single flags their
 * names.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Awards {

// Flags of the active award tabs: Challenges | Events is 3.
enum class ActiveOptions : std::int32_t { None = 0, Challenges = 1, Events = 2 };

constexpr ActiveOptions operator|(ActiveOptions a, ActiveOptions b) {
    return static_cast<ActiveOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// Every bit of flag must be in set: HasFlag(Challenges, Challenges | Events) compares 1 & 3 = 1
// with 3 and is false. None as flag gives true for any set.
constexpr bool HasFlag(ActiveOptions set, ActiveOptions flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

constexpr auto EnumNames(ActiveOptions) {
    return std::to_array<Base::EnumName<ActiveOptions>>({{ActiveOptions::None, "None"},
                                                         {ActiveOptions::Challenges, "Challenges"},
                                                         {ActiveOptions::Events, "Events"}});
}

} // namespace Corvane::Awards
