/*
 * Lists the module's sounds and ties each to the text used as its id. The enum lets code name a
 * sound without spelling its id, and the table beside it lets SubControllerSounds walk through
 * them all to stop an event's sounds.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Tallyrun::Events::WaterSort {

// The module's sounds; a member's name is its sound id before the event's
// marker. "WaterSortRuler" has no player but is stopped with the rest.
enum class Sounds {
    WaterSortFlowerGrow = 0,
    WaterSortFinalFlowerGrow = 1,
    WaterSortSelectFlask = 2,
    WaterSortSelectWrongFlask = 3,
    WaterSortPour = 4,
    WaterSortPour3 = 5,
    WaterSortFullFlask = 6,
    WaterSortWateringCanBar = 7,
    WaterSortWateringCan = 8,
    WaterSortPouringFlower = 9,
    WaterSortRuler = 10,
    WaterSortCoin = 11,
};

// The argument's value is ignored; its type alone selects this overload, which is why
// StopAllModuleSounds passes a bare Sounds{}.
constexpr auto EnumNames(Sounds) {
    using S = Sounds;
    // std::to_array takes the length from the list, so a new row needs no count. Nothing here
    // makes the compiler demand a row for a new member: add both together.
    return std::to_array<Base::EnumName<S>>({{S::WaterSortFlowerGrow, "WaterSortFlowerGrow"},
                                             {S::WaterSortFinalFlowerGrow, "WaterSortFinalFlowerGrow"},
                                             {S::WaterSortSelectFlask, "WaterSortSelectFlask"},
                                             {S::WaterSortSelectWrongFlask, "WaterSortSelectWrongFlask"},
                                             {S::WaterSortPour, "WaterSortPour"},
                                             {S::WaterSortPour3, "WaterSortPour3"},
                                             {S::WaterSortFullFlask, "WaterSortFullFlask"},
                                             {S::WaterSortWateringCanBar, "WaterSortWateringCanBar"},
                                             {S::WaterSortWateringCan, "WaterSortWateringCan"},
                                             {S::WaterSortPouringFlower, "WaterSortPouringFlower"},
                                             {S::WaterSortRuler, "WaterSortRuler"},
                                             {S::WaterSortCoin, "WaterSortCoin"}});
}

} // namespace Corvane::Tallyrun::Events::WaterSort
