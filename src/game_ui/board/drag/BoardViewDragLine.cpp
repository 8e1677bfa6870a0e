/*
 * Turns pointer events on the board into the position, angle, size and colours of a single line. A
 * start-drag signal stores the start cell's id, begin-drag checks it and shows the line, drag
 * events aim the line at the pointer or at an open cell, and Hide ends the drag. An invalid
 * _fromId means no drag is running, and the begin and drag handlers then return early. The end
 * cell, the delayed call and _snapped form one state: a new end cell restarts it and ForgetEndCell
 * clears it.
 */
#include "game_ui/board/drag/BoardViewDragLine.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/drag/BoardViewDragLineView.h"
#include "game_ui/board/drag/DragLineGeometry.h"
#include "game_ui/board/input/BoardHit.h"
#include "game_ui/board/input/InputListener.h"
#include "records/api/IGameModelManager.h"
#include "session/api/BoardInputCommands.h"
#include "session/api/IBoardAllowance.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToGameplayReceiver.h"
#include "ui/helpers/Curves.h"
#include "ui/helpers/RectTransformUtils.h"

#include <algorithm>

namespace Corvane::Tallyrun::GameUi {

using Engine::Vector2;

namespace {

// Passes a raw or shared pointer through unchanged, or throws with the parameter's name, so the
// initialiser list can check each pointer while storing it.
template <typename T> T Required(T value, const char* name) {
    if (!value) {
        throw Base::ArgumentNullException(name);
    }
    return value;
}

} // namespace

BoardViewDragLine::BoardViewDragLine(
    InputListener& inputListener, std::shared_ptr<Gameplay::ISignalsToGameplayReceiver> signalsToGameplay,
    Engine::RectTransform* lineParent, std::shared_ptr<BoardViewController> boardViewController,
    const LineTemplate& lineTemplate, std::shared_ptr<const Gameplay::IBoardAllowance> boardAllowance,
    std::shared_ptr<Gameplay::IGameEvents> gameEvents,
    std::shared_ptr<const Economy::ExtendedParamsProvider> extendedParamsProvider,
    std::shared_ptr<const Data::IGameModelManager> gameModelManager)
    : _signalsToGameplay(Required(std::move(signalsToGameplay), "signalsToGameplay")),
      _lineParent(Required(lineParent, "lineParent")),
      _boardViewController(Required(std::move(boardViewController), "boardViewController")),
      _boardAllowance(Required(std::move(boardAllowance), "boardAllowance")),
      _gameEvents(Required(std::move(gameEvents), "gameEvents")),
      _extendedParamsProvider(Required(std::move(extendedParamsProvider), "extendedParamsProvider")),
      _gameModelManager(Required(std::move(gameModelManager), "gameModelManager")) {
    if (!lineTemplate) {
        throw Base::ArgumentNullException("lineTemplate");
    }
    _beginDrag = inputListener.BeginDrag().Subscribe([this](Engine::PointerEventData& e) { OnBeginDrag(e); });
    _drag = inputListener.Drag().Subscribe([this](Engine::PointerEventData& e) { OnDrag(e); });
    _endDrag = inputListener.EndDrag().Subscribe([this](Engine::PointerEventData& e) { OnEndDrag(e); });
    // This only records the id; nothing is drawn until OnBeginDrag finds it valid and allowed.
    _cellStartDrag =
        _signalsToGameplay->SubscribeCellStartDrag([this](Gameplay::CellId id) { _fromId = id; });
    _match =
        _gameEvents->SubscribeMatch([this](Core::Tasks::CancellationToken, Gameplay::MatchEventData data) {
            // MatchType::None gives the animated hide, and another type switches the line off at
            // once. The returned task does not wait for the animation.
            Hide(data.MatchInfo.GetMatchType() == Gameplay::MatchType::None);
            return Core::Tasks::Task<>();
        });
    // Until this signal arrives _model is null, so OnDrag finds no cell and the line just follows
    // the pointer. Dispose leaves this subscription in place; only the destructor drops it.
    _gameStarted = _gameEvents->SubscribeGameStarted([this] { _model = _gameModelManager->Model(); });

    _dragLineView = lineTemplate(_lineParent);
    _line = _dragLineView->LineRoot();
    _line->gameObject()->SetActive(false);
    _line->SetSizeDelta({100, Width});
    // Both anchors sit at the parent's top-left corner, so positions count from there, as in
    // PointerPosition, and the size delta is the line's real size.
    _line->SetAnchorMin({0, 1});
    _line->SetAnchorMax({0, 1});
}

BoardViewDragLine::~BoardViewDragLine() {
    Dispose();
    // The snap and delay callbacks capture this, so they must not run once the object is gone.
    for (Engine::Tween* tween : {&_sequenceColoring, &_sequenceSnap, &_sequenceHide, &_delaySnapTween}) {
        tween->Kill();
    }
    _gameStarted.Reset();
}

void BoardViewDragLine::Dispose() {
    _beginDrag.Reset();
    _drag.Reset();
    _endDrag.Reset();
    _cellStartDrag.Reset();
    _match.Reset();
}

void BoardViewDragLine::OnBeginDrag(Engine::PointerEventData&) {
    if (_fromId == Gameplay::CellId::Invalid()) {
        return;
    }
    // Clearing the id on a refused cell makes the drag events that follow return early too.
    if (!_boardAllowance->IsAllowed(Gameplay::BoardInputCommandSelect(_fromId))) {
        _fromId = Gameplay::CellId::Invalid();
        return;
    }
    // A hide still shrinking from the last drag must not switch this one off.
    _sequenceHide.Kill();
    // Cell views made since the line was are its later siblings: come above them.
    _dragLineView->transform()->SetAsLastSibling();
    _line->gameObject()->SetActive(true);
    // Hide fades this image's alpha to 0, so a new drag has to restore it.
    _dragLineView->DragLine()->SetColor(Engine::Color::white());
}

void BoardViewDragLine::OnDrag(Engine::PointerEventData& e) {
    if (_fromId == Gameplay::CellId::Invalid()) {
        return;
    }
    CellController* fromController = _boardViewController->GetView(_fromId);
    if (!fromController) {
        return;
    }
    CellView* fromView = fromController->View();
    const Vector2 from = fromView->RectTransform->anchoredPosition();
    // Hide clears _fromTransform, so this runs on the first drag event of a drag. It collapses the
    // line to zero length at the start cell and restores its full thickness, which a hide may have
    // shrunk to 0 and which the snap would otherwise keep.
    if (fromView != _fromTransform) {
        SetLinePosition(from, from);
    }
    _fromTransform = fromView;
    _dragLineView->SetCellFrom(fromView);

    CellView* hitView = BoardHit::FindCellView(e.pointerCurrentRaycast);
    const Gameplay::BoardCellPtr cell =
        hitView && _model ? _model->FindCell(Gameplay::CellId(hitView->ID())) : nullptr;
    // With a limit of 4, the first three misses in a row leave the line as it was, and from the
    // fourth on it follows the pointer. A closed cell counts as a hit, so it gets no such grace.
    if (hitView) {
        _noCellFrames = 0;
    } else if (++_noCellFrames < MaxNoCellFrames) {
        return;
    }

    if (cell && !cell->IsClosed()) {
        if (Gameplay::CellId(cell->Id()) == _fromId) {
            ForgetEndCell();
            return;
        }
        const Vector2 to = hitView->RectTransform->anchoredPosition();
        // A snap is new when there was no end cell or the pointer has moved to a different one;
        // further events on the same cell are not new.
        bool newSnap = _toTransform == nullptr;
        if (_toTransform && _toTransform != hitView) {
            newSnap = true;
        }
        _toTransform = hitView;
        _dragLineView->SetCellTo(hitView);

        // An empty list also counts as clear, so two cells with nothing between them get the
        // active colours.
        const auto between = _model->GetCellsInBetween(_fromId, cell->Id());
        const bool clear =
            std::ranges::all_of(between, [](const Gameplay::BoardCellPtr& c) { return c->IsClosed(); });
        if (clear) {
            ChangeColorsTween(LineColorActiveSource, LineColorActiveEnd);
        } else {
            ChangeColorsTween(LineColorInactiveSource, LineColorInactiveEnd);
        }

        // A new end cell drops the call still waiting for the previous one and starts the delay
        // again.
        if (newSnap) {
            _delaySnapTween.Kill();
            _delaySnapTween = {};
            _snapped = false;
        } else if (_snapped) {
            // Once snapped, the line stays on the cell; going on would kill the snap animation and
            // pull the line back to the pointer.
            return;
        }
        if (!_delaySnapTween.IsActive()) {
            const int delay = _extendedParamsProvider->GetDragLineSnapDelay();
            // The delay is in milliseconds and the call takes seconds, so 150 becomes 0.15. A
            // delay of 0 also turns the animation off, and the line then jumps to the cell in one
            // step.
            _delaySnapTween = Engine::Tweens::DelayedCall(
                static_cast<float>(delay) / 1000.0f,
                [this, from, to, newSnap, animate = delay != 0] {
                    SetLinePositionWithSnap(from, to, newSnap, animate);
                    _snapped = true;
                },
                true);
            return;
        }
        // While the delay runs, the line keeps following the pointer inside the end cell.
        SetLinePosition(from, PointerPosition(e));
        return;
    }

    const Vector2 pointer = PointerPosition(e);
    ForgetEndCell();
    ChangeColorsTween(LineColorInactiveSource, LineColorInactiveEnd);
    SetLinePosition(from, pointer);
}

void BoardViewDragLine::OnEndDrag(Engine::PointerEventData&) {
    Hide(_toTransform != nullptr);
}

Vector2 BoardViewDragLine::PointerPosition(const Engine::PointerEventData& e) const {
    const Vector2 local =
        UI::RectTransformUtils::WorldToAnchorPos({e.position.x, e.position.y, 0}, *_lineParent);
    // Cells are placed from the rectangle's top-left corner.
    const Engine::Rect rect = _lineParent->rect();
    // With a rectangle whose xMin is -300 and yMax is 300, a local point of (-100, 50) becomes
    // (200, -250): x grows to the right and y is negative below the top edge.
    return {local.x - rect.xMin(), local.y - rect.yMax()};
}

void BoardViewDragLine::SetLinePosition(Vector2 a, Vector2 b) {
    // A snap still running would overwrite this position on its next step.
    _sequenceSnap.Kill();
    Apply(DragLineGeometry::Between(a, b, Width));
}

// The position is the line's middle, which relies on the centred pivot that the view gives the
// line root.
void BoardViewDragLine::Apply(const DragLineGeometry::LineState& state) {
    _line->SetLocalEulerAngles({0, 0, state.Angle});
    _line->SetAnchoredPosition(state.Centre);
    _line->SetSizeDelta(state.Size);
}

void BoardViewDragLine::SetLinePositionWithSnap(Vector2 from, Vector2 to, bool newSnap, bool animate) {
    if (!newSnap) {
        return;
    }
    // Finishing the earlier snap first means the start state below is read from a settled line.
    _sequenceSnap.Kill(true);
    const DragLineGeometry::LineState start{DragLineGeometry::NormalizedAngle(_line->localEulerAngles().z),
                                            _line->anchoredPosition(), _line->sizeDelta()};
    // The snap keeps the line's thickness of the moment.
    const DragLineGeometry::LineState end = DragLineGeometry::Between(from, to, start.Size.y);
    if (!animate) {
        Apply(end);
        return;
    }
    _sequenceSnap = Engine::Tweens::Value(0.0f, 1.0f, SnapDuration, [this, start, end](float t) {
                        Apply(DragLineGeometry::SnapStep(start, end, t));
                    }).SetLink(_line);
}

void BoardViewDragLine::ChangeColorsTween(Engine::Color color1, Engine::Color color2) {
    if (_sequenceColoring.IsActive()) {
        // ChangeColorTween reads its starting colours when called, so the running tween must reach
        // its end colours first.
        _sequenceColoring.Complete();
    }
    _sequenceColoring = Engine::Tweens::NewSequence().Append(_dragLineView->ChangeColorTween(color1, color2));
}

void BoardViewDragLine::ForgetEndCell() {
    if (_toTransform) {
        _dragLineView->ReleaseTo();
        _toTransform = nullptr;
    }
    _delaySnapTween.Kill();
    _snapped = false;
}

void BoardViewDragLine::Hide(bool animated) {
    _sequenceHide.Kill();
    Engine::GameObject* lineObject = _line->gameObject();
    if (animated) {
        Engine::Image* image = _dragLineView->DragLine();
        const auto& curve = UI::Curves::Default();
        // The fade runs from 0.05 to 0.25 seconds and the shrink from 0 to 0.25, so both finish
        // together, and only then is the line switched off. The shrink keeps the length and takes
        // the thickness to 0.
        _sequenceHide =
            Engine::Tweens::NewSequence()
                .Insert(HideFadeDelay, Engine::Tweens::Alpha(image, 0, HideFadeDuration).SetEase(curve))
                .Insert(0, Engine::Tweens::SizeDelta(_line, {_line->sizeDelta().x, 0}, HideShrinkDuration)
                               .SetEase(curve))
                .OnComplete([lineObject] { lineObject->SetActive(false); })
                .SetLink(lineObject);
    } else {
        lineObject->SetActive(false);
    }
    // The drag state is cleared at once, even while the line is still fading, so later drag events
    // cannot move it.
    _fromId = Gameplay::CellId::Invalid();
    ForgetEndCell();
    if (_fromTransform) {
        _dragLineView->ReleaseFrom();
        _fromTransform = nullptr;
    }
}

} // namespace Corvane::Tallyrun::GameUi
