#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Gameplay {

// Why a cell selection is dropped; both signal buses carry it.
enum class UnselectReason : std::int32_t {
    Any = 0,
    GameFinish = 1,
    Selected = 2,
    FirstSelected = 3,
    NonMatch = 4,
    Hint = 5,
    Hammer = 6,
    AddButton = 7,
    Collapse = 8,
    Shuffle = 9,
    UnsuccessfulMatch = 10,
    SameCell = 11,
    Drag = 12,
};

} // namespace Corvane::Tallyrun::Gameplay
