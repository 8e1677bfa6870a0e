#pragma once

#include "board/model/CellId.h"

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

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
    // Shows the board at once, as after its appear animation.
    virtual void SkipAppearAnimation() {}
    // The board's scroll content and its fade group; null without them.
    virtual Engine::RectTransform* ScrollContent() const { return nullptr; }
    virtual Engine::CanvasGroup* CanvasGroup() const { return nullptr; }
};

} // namespace Corvane::Tallyrun::GameUi
