#pragma once

#include "board/model/CellId.h"

#include <cstddef>

namespace Corvane::Engine {
class Transform;
}

namespace Corvane::Tallyrun::GameUi {

// The board's cell views as the screens around the board place things by
// them. The transforms belong to the board view; callers keep them no
// longer than the current frame.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    virtual std::size_t CellViewsCount() const = 0;
    // The view of the cell, or null when it has none.
    virtual Engine::Transform* FindCellView(Gameplay::CellId id) const = 0;
    // The view of the cell with the largest id, or null without views.
    virtual Engine::Transform* LastCellView() const = 0;
};

} // namespace Corvane::Tallyrun::GameUi
