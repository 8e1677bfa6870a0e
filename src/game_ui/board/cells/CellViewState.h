/*
 * Names the looks a cell can take and pairs each with its text for lookups by name. The cell
 * controller moves between these values and picks text and background colours by them, and the
 * board controller reads them to decide whether a cell still has to be closed.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

namespace Corvane::Tallyrun::GameUi {

// The look of a board cell. The numbers are fixed: guards and the kept
// history compare them.
enum class CellViewState : std::int32_t {
    // The controller's current state and both remembered ones start here, so returning from a
    // transient state with no history ends in the resting look.
    Default = 0,
    UnselectAnimated = 1,
    Selected = 2,
    Dragging = 3,
    // Row removal in the board controller compares with exactly this value; a cell in one of the
    // other closing states does not match it.
    Closed = 4,
    HighlightedViaHint = 5,
    Hidden = 6,
    Scanning = 7,
    Appearing = 8,
    Destroying = 9,
    AppearingNew = 10,
    ScanningNew = 11,
    IdleHint = 12,
    ClosedByHammer = 13,
    ClosedNew = 14,
    HighlightedDirection = 15,
    DraggingMatchable = 16,
    ClosedByRemoveNumberBonus = 17,
    // Has no entry action of its own: SetStateTransition throws for it.
    HighlightedViaHintWave = 18,
    AppearFast = 19,
};

// The unnamed parameter selects this overload by type; its value is never read.
constexpr auto EnumNames(CellViewState) {
    using S = CellViewState;
    // The array's length is deduced from the list, so a new enumerator compiles without a pair
    // here and would simply have no name. Add both together.
    return std::to_array<Base::EnumName<S>>({{S::Default, "Default"},
                                             {S::UnselectAnimated, "UnselectAnimated"},
                                             {S::Selected, "Selected"},
                                             {S::Dragging, "Dragging"},
                                             {S::Closed, "Closed"},
                                             {S::HighlightedViaHint, "HighlightedViaHint"},
                                             {S::Hidden, "Hidden"},
                                             {S::Scanning, "Scanning"},
                                             {S::Appearing, "Appearing"},
                                             {S::Destroying, "Destroying"},
                                             {S::AppearingNew, "AppearingNew"},
                                             {S::ScanningNew, "ScanningNew"},
                                             {S::IdleHint, "IdleHint"},
                                             {S::ClosedByHammer, "ClosedByHammer"},
                                             {S::ClosedNew, "ClosedNew"},
                                             {S::HighlightedDirection, "HighlightedDirection"},
                                             {S::DraggingMatchable, "DraggingMatchable"},
                                             {S::ClosedByRemoveNumberBonus, "ClosedByRemoveNumberBonus"},
                                             {S::HighlightedViaHintWave, "HighlightedViaHintWave"},
                                             {S::AppearFast, "AppearFast"}});
}

} // namespace Corvane::Tallyrun::GameUi
