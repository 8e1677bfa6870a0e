#pragma once

#include "board/model/CellId.h"

namespace Corvane::Tallyrun::GameUi {

class IBoardView;

class IBoardViewController {
public:
    virtual ~IBoardViewController() = default;

    // The id of the last cell on the board.
    virtual Gameplay::CellId GetLastCellId() const = 0;
    // The board's cell views; null before the board view exists.
    virtual IBoardView* View() const { return nullptr; }
    // Hides the board's root object (the game screen is being left).
    virtual void HideBoard() {}
    // Plays the board's appear animation in its current place.
    virtual void AnimateAppear() {}
};

} // namespace Corvane::Tallyrun::GameUi
