#pragma once

#include "board/model/CellId.h"

#include <functional>

namespace Corvane::Tallyrun::GameUi {

// The board view's cells as touch targets: whether each cell receives
// touches.
class IBoardTouchTargets {
public:
    virtual ~IBoardTouchTargets() = default;

    // Calls `visit` once for the id of every cell view on the board.
    virtual void ForEachCell(const std::function<void(Gameplay::CellId)>& visit) const = 0;
    virtual void SetTouchable(Gameplay::CellId id, bool touchable) = 0;
};

} // namespace Corvane::Tallyrun::GameUi
