#pragma once

#include "board/model/CellId.h"
#include "board/model/CellPos.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::GameUi {

// One cell appearing on the board.
struct NewCellAppearInfo {
    Gameplay::CellId Id;
    // The cell it copies, if any.
    std::optional<Gameplay::CellId> From;
    Gameplay::CellPos CellPos;
    // Its number among the appearing cells.
    std::int32_t Idx = 0;
    std::int32_t TotalCells = 0;

    friend bool operator==(const NewCellAppearInfo&, const NewCellAppearInfo&) = default;
};

} // namespace Corvane::Tallyrun::GameUi
