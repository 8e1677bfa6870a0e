/*
 * Drives one preview digit by starting tweens on its view and keeping the slot it stands in.
 * Construction stores the number; Initialize must come next, since the colours, sizes and slot
 * positions used later come from it. Only slides are kept, in _moveTween, and methods that start
 * from a settled slot complete a running slide first. _pos takes the target slot as soon as a
 * slide starts, so it can be ahead of what is drawn.
 */
#include "game_ui/board/copies/CellPreviewController.h"

#include "base/Exceptions.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/copies/CellAnimations.h"
#include "game_ui/board/style/IBoardStyle.h"
#include "ui/helpers/Curves.h"

namespace Corvane::Tallyrun::GameUi {

CellPreviewController::CellPreviewController(CellView* view, std::uint8_t number,
                                             Gameplay::CellId connectedId, float marginBetweenCells)
    : CellControllerBase(view, marginBetweenCells), _connectedId(connectedId), _number(number) {}

void CellPreviewController::Initialize(Gameplay::CellPos pos, float size,
                                       std::shared_ptr<IBoardStyle> style) {
    _pos = pos;
    CellControllerBase::Initialize(pos, size, std::move(style));
    UpdateNumber(_number);
    _view->NumberImage->SetColor(_style->GetColor(BoardStyleColorKey::PreviewTextColor));
}

// Completing, rather than killing, puts the view at the slide's end, which is the slot _pos
// already names.
void CellPreviewController::CompleteMove() {
    // Completing a finished or absent move does nothing.
    _moveTween.Complete();
}

// Rows and columns turn into x and y here, so the column goes first. Slots outside the board are
// valid input: the wrapping slide uses negative columns and columns past the right end.
Engine::Vector2 CellPreviewController::SlotPosition(int row, int column) const {
    return GetPosition({static_cast<float>(column), static_cast<float>(row)});
}

void CellPreviewController::Appearing(float additionalDelay) {
    CompleteMove();
    UpdateNumber(_number);
    CellAnimations::Appearing(*_view, *_style, AppearFeature, additionalDelay, UI::Curves::Default());
}

void CellPreviewController::Appearing(CellView* appearFrom, float delay) {
    CompleteMove();
    CellAnimations::Appearing(
        *_view, *_style, appearFrom, [this] { UpdateNumber(_number); }, delay);
}

Engine::Sequence CellPreviewController::AppearingShaking(float additionalDelay, bool immediately) {
    UpdateNumber(_number);
    // A zero duration still leaves additionalDelay in force; the fade is absent only when both are
    // zero, hence the optional below.
    const float duration = immediately ? 0.0f : AppearBooster;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (std::optional<Engine::Tween> fade =
            CellAnimations::Appearing(*_view, *_style, duration, additionalDelay, UI::Curves::EaseBoth())) {
        sequence.Join(*fade);
    }
    sequence.Join(CellAnimations::ScaleUp(*_view, duration, UI::Curves::EaseBoth(), 0.5f));
    sequence.SetLink(_view->gameObject());
    return sequence;
}

std::optional<Engine::Tween> CellPreviewController::Disappear(float additionalDelay, bool immediately) {
    return CellAnimations::Disappearing(*_view, immediately ? 0.0f : DisappearBooster, additionalDelay,
                                        UI::Curves::EaseBoth());
}

// Only one wrap is handled, so distance may be at most _pos.Col plus boardMaxHorizontalCount, and
// a wrapping digit needs a row above it. getCell is needed only when the digit wraps.
void CellPreviewController::MoveCellLeft(int distance, ReleaseCell releaseCell, GetCell getCell,
                                         int boardMaxHorizontalCount) {
    CompleteMove();
    const int column = _pos.Col - distance;
    const Engine::Vector2 start = SlotPosition(_pos.Row, _pos.Col);
    const Engine::Vector2 end = SlotPosition(_pos.Row, column);
    if (column >= 0) {
        _pos = {_pos.Row, column};
        _moveTween = CellAnimations::MoveCell(*_view, start, end, MoveCellLeftTime, 0);
        return;
    }

    if (!getCell) {
        throw Base::ArgumentNullException("getCell");
    }
    // _view and _pos are still untouched here, so a throw for a missing view leaves the digit in
    // its old slot.
    CellView* oldView = _view;
    CellView* newView = getCell();
    if (!newView) {
        throw Base::InvalidOperationException("getCell gave no view");
    }
    _view = newView;
    _view->SetRectSize(_size);
    // A tween still running on the supplied view's digit would overwrite the colour set next.
    Engine::Tweens::KillTarget(_view->NumberImage);
    _view->NumberImage->SetColor(_style->GetColor(BoardStyleColorKey::PreviewTextColor));
    UpdateNumber(_number);

    // This slide is not kept in _moveTween and captures no controller, so the old view still
    // slides out and is released if the controller goes first.
    CellAnimations::MoveCell(*oldView, start, end, MoveCellLeftTime, 0).OnComplete([oldView, releaseCell] {
        if (releaseCell) {
            releaseCell(oldView);
        }
    });
    // The new view comes in from just past the right end of the row above.
    const int row = _pos.Row - 1;
    // With 9 columns, a digit in column 1 moving 3 has column -2: it enters the row above from
    // column 10 and stops at column 7, also 3 slots.
    const Engine::Vector2 inFrom = SlotPosition(row, boardMaxHorizontalCount + _pos.Col);
    _pos = {row, boardMaxHorizontalCount + column};
    _moveTween = CellAnimations::MoveCell(*newView, inFrom, SlotPosition(row, _pos.Col), MoveCellLeftTime, 0)
                     .OnComplete([this, newView] { _view = newView; });
}

void CellPreviewController::MoveUpInstantly(Gameplay::CellPos pos) {
    // The slide is completed first so that its end position and callback come before the new
    // position, not after it.
    CompleteMove();
    _moveTween.Kill();
    _pos = pos;
    SetPosition({static_cast<float>(pos.Col), static_cast<float>(pos.Row)});
}

} // namespace Corvane::Tallyrun::GameUi
