#pragma once

#include "board/model/CellId.h"

namespace Corvane::Tallyrun::GameUi {

class IBoardViewController {
public:
    virtual ~IBoardViewController() = default;

    // The id of the last cell on the board.
    virtual Gameplay::CellId GetLastCellId() const = 0;
};

} // namespace Corvane::Tallyrun::GameUi
