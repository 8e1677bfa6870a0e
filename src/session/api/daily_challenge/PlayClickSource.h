/*
 * Defines the places a play press can come from and pairs each value with its text through an
 * overload chosen by the enum's type.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::DailyChallenge {

// Where the player pressed play; the member's name is the text analytics sends.
enum class PlayClickSource : std::int32_t {
    action_sheet = 0,
    banner = 1,
    calendar = 2,
    win_screen = 3,
    lose_screen = 4,
};

constexpr auto EnumNames(PlayClickSource) {
    using S = PlayClickSource;
    // The array's size follows from its rows, so a new member compiles without one; add its row
    // here too.
    return std::to_array<Base::EnumName<S>>({{S::action_sheet, "action_sheet"},
                                             {S::banner, "banner"},
                                             {S::calendar, "calendar"},
                                             {S::win_screen, "win_screen"},
                                             {S::lose_screen, "lose_screen"}});
}

} // namespace Corvane::Tallyrun::DailyChallenge
