/*
 * Drives the look of one board cell: requests such as select, drag, hint, close or appear become a
 * state, and each state has a transition that recolours or animates the view. A request usually
 * stores its skip flag and delay, then SetState shifts a history of two earlier states, runs
 * DoTransition and clears the stored values. The history lets a cell go back after a drag or
 * selection, while ResetState ignores it and derives the state from the cell data. Longer
 * animations borrow overlays from pools or move the view's own parts, and put them back in their
 * completions. Those completions can run late, so many of them hold a weak reference to
 * `_lifetime` and do nothing to a controller that is gone.
 */
#include "game_ui/board/cells/CellController.h"

#include "base/Exceptions.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/cells/DesignCurves.h"
#include "game_ui/board/overlays/CellViewHintWaveAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlay.h"
#include "game_ui/board/overlays/CellViewSelectAnimationOverlay.h"
#include "game_ui/board/style/IBoardStyle.h"
#include "ui/helpers/Curves.h"
#include "ui/helpers/IViewPool.h"

namespace Corvane::Tallyrun::GameUi {

using S = CellViewState;
using K = BoardStyleColorKey;

CellControllerBase::CellControllerBase(CellView* view, float marginBetweenCells)
    : _view(view), _marginBetweenCells(marginBetweenCells) {
    // Refused here because the methods below use `_view` without testing it.
    if (!_view) {
        throw Base::ArgumentNullException("view");
    }
}

void CellControllerBase::Initialize(Gameplay::CellPos pos, float size, std::shared_ptr<IBoardStyle> style) {
    if (!style) {
        throw Base::ArgumentNullException("style");
    }
    _style = std::move(style);
    // The size has to be stored before SetPosition, which computes from `_size`. Column becomes x
    // and row becomes y.
    _size = size;
    _view->SetRectSize(size);
    SetPosition({static_cast<float>(pos.Col), static_cast<float>(pos.Row)});
}

// A cell's left edge that should fall on a whole pixel (every third column
// of a phone's board) lands a hair short of it after the float sums of its
// layout, and a drawn rectangle then takes the pixel of the grid line before
// it. A 256th of a unit to the right is far above that error and far below
// anything a player sees.
constexpr float EdgeNudge = 1.0f / 256;

Engine::Vector2 CellControllerBase::GetPosition(Engine::Vector2 slot) const {
    // With a size of 100 and a margin of 2 the step is 102, so slot {3, 1} gives x = 2 + 306 + 50
    // + the nudge, about 358.004, and y = -(2 + 102 + 50) = -154. Rows count downwards while y
    // grows upwards, hence the minus. Slots are floats, so places between cells work too.
    const float step = _size + _marginBetweenCells;
    return {2 + slot.x * step + _size / 2 + EdgeNudge, -(2 + slot.y * step + _size / 2)};
}

void CellControllerBase::SetPosition(Engine::Vector2 slot) {
    _view->RectTransform->SetAnchoredPosition(GetPosition(slot));
}

void CellControllerBase::UpdateNumber(int number) {
    Engine::Image* image = _view->NumberImage;
    // Zero stands for a cell without a digit, so the image is switched off and keeps its old
    // sprite.
    if (number == 0) {
        image->SetEnabled(false);
        return;
    }
    const auto& numbers = _style->Numbers();
    if (numbers.empty()) {
        // A style without digits draws none rather than failing the board;
        // said once per runtime.
        struct Logged {
            bool Value = false;
        };
        if (bool& logged = Core::Runtime::Current().GetOrCreate<Logged>().Value; !logged) {
            logged = true;
            Log::Write(Log::LogType::Error, "The board style has no digit sprites; digits are not drawn.");
        }
        image->SetEnabled(false);
        return;
    }
    image->SetEnabled(true);
    // Numbers start at 1 and sprites at 0. A number above the sprite count takes the last sprite:
    // 12 with nine sprites gives min(12, 9) - 1 = 8. Zero has returned above, so the subtraction
    // cannot wrap.
    const std::size_t index = std::min(static_cast<std::size_t>(number), numbers.size()) - 1;
    image->SetSprite(numbers[index]);
}

// The handle is kept beside the raw pointer so that the destructor can ask whether the view still
// exists.
CellController::CellController(CellView* view, float marginBetweenCells)
    : CellControllerBase(view, marginBetweenCells), _viewHandle(view) {}

CellController::~CellController() {
    // The view outlives its controller in the pool: nothing it runs may call
    // back into this one.
    _lifetime.reset();
    // If the view has gone first, the raw `_view` must not be touched, and nothing below is run.
    if (!_viewHandle.Get()) {
        return;
    }
    // The state sequence is ended with true, unlike the move tween. The completion in
    // PlayAppearingNew is what brings the digit back under its cell, and it does that before
    // asking whether the controller is alive; the one in PlayClosedByHammer destroys the temporary
    // background copy.
    _stateSequence.Kill(true);
    _moveTween.Kill(false);
    // Several completions handed to the view's colour tweens capture `this` without a lifetime
    // check, so these tweens have to be ended before the controller is gone.
    _view->EndColorTweens(false);
    ReleaseSelectOverlay(true, false);
    ReleaseMatchOverlay(true);
    ReleaseHintWaveOverlay(true, false);
}

void CellController::Initialize(Data data, Gameplay::CellPos pos, float size,
                                std::shared_ptr<IBoardStyle> style) {
    CellControllerBase::Initialize(pos, size, std::move(style));
    // Must come before ResetState and UpdateNumber below, which read the cell data to choose the
    // state and the digit.
    _data = std::move(data);
    _view->SetRectSize(_size);
    Engine::RectTransform* number = _view->NumberImage->rectTransform();
    // The digit's layout is remembered because PlayAppearingNew moves the digit out of the cell
    // and changes its anchors and size. The real size is needed during the flight, the size delta
    // and anchors to restore it afterwards.
    _cachedSize = number->rect().size();
    _cachedSizeDelta = number->sizeDelta();
    _cachedAnchorMin = number->anchorMin();
    _cachedAnchorMax = number->anchorMax();
    _view->NumberImage->SetEnabled(false);
    ResetState(true, 0);
    UpdateNumber();
}

void CellController::UpdateNumber() {
    // A cell without data counts as number 0 and so shows no digit.
    CellControllerBase::UpdateNumber(_data.CellData ? _data.CellData->Number() : 0);
}

CellViewState CellController::RestingState() const {
    // The order matters: no data gives Default, and a pattern cell is Hidden even when it is also
    // closed.
    if (!_data.CellData) {
        return S::Default;
    }
    if (_data.CellData->IsPattern()) {
        return S::Hidden;
    }
    return _data.CellData->IsClosed() ? S::Closed : S::Default;
}

void CellController::StoreParameters(bool skip, float delay) {
    // These two values belong to the next transition. SetState clears them when it ends, so a
    // request has to store them directly before it and not before some other state change.
    _skipStateTransitionAnimation = skip;
    _stateTransitionAdditionalDelay = delay;
}

void CellController::ClearParameters() {
    StoreParameters(false, 0);
}

Engine::Color CellController::Color(BoardStyleColorKey key) const {
    return _style->GetColor(key);
}

// Requests.

void CellController::ResetState(bool skip, float delay) {
    StoreParameters(skip, delay);
    // The target comes from the cell data and not from the history, so this is the way back to a
    // correct look after the data has changed.
    SetState(RestingState());
}

void CellController::Select(bool skip, float delay) {
    StoreParameters(skip, delay);
    // Selecting a selected cell must not reach SetState: it would push Selected into the history
    // and displace the state to return to.
    if (_currentState != S::Selected) {
        SetState(S::Selected);
    }
}

void CellController::DragStart() {
    SetState(S::Selected);
}

void CellController::Drag(bool isNeighbours, bool skip, float delay) {
    StoreParameters(skip, delay);
    // Stored before the state change because DoTransition reads it to choose between the matchable
    // and the plain dragging background.
    _draggingWithNeighbours = isNeighbours;
    if (_currentState != S::Dragging) {
        SetState(S::Dragging);
    }
}

void CellController::Undrag() {
    if (_currentState != S::Dragging) {
        return;
    }
    // If the previous state is itself Dragging, going back to it would leave the cell dragged, so
    // the one before it is taken. A closed cell that is dragged and released simply returns to
    // Closed.
    SetState(_previousState == S::Dragging ? _beforePreviousState : _previousState);
}

void CellController::UnselectAndUndrag(bool forcedTime, bool skip, float delay) {
    StoreParameters(skip, delay);
    if (_currentState != S::Selected && _currentState != S::Dragging) {
        return;
    }
    // Going back to the direction highlight would leave it lit after the gesture, so the cell
    // takes its resting state from the data, animated and without delay.
    if (_previousState == S::HighlightedDirection) {
        ResetState(false, 0);
        return;
    }
    // Select followed by DragStart puts Selected into the history twice: from Default, the current
    // and previous states are Selected and the one before is Default. Skipping a previous Selected
    // or Dragging therefore lands on Default.
    const S target = _previousState == S::Selected || _previousState == S::Dragging ? _beforePreviousState
                                                                                    : _previousState;
    if (forcedTime) {
        _forcedExitStateAnimationTime = UnselectTimeForced;
    }
    SetState(target);
    // The override covers just the transition started above; left set, it would also shorten
    // later, unrelated ones.
    _forcedExitStateAnimationTime = -1;
}

void CellController::HighlightDirection(bool skip, float delay) {
    // A hint highlight takes precedence: a cell already showing one ignores the direction
    // highlight.
    if (_currentState == S::HighlightedViaHint || _currentState == S::IdleHint) {
        return;
    }
    StoreParameters(skip, delay);
    SetState(S::HighlightedDirection);
}

void CellController::DeHighlightDirection(bool skip, float delay) {
    if (_currentState != S::HighlightedDirection) {
        return;
    }
    // Set for the duration of the reset alone, like the forced time in UnselectAndUndrag.
    _forcedExitStateAnimationTime = HighlightedDirectionTime;
    ResetState(skip, delay);
    _forcedExitStateAnimationTime = -1;
}

bool CellController::CanBeHighlighted() const {
    // In the states listed, HighlightViaHint(true) changes nothing and gives no sign of it to the
    // caller.
    switch (_currentState) {
    case S::Selected:
    case S::Dragging:
    case S::Closed:
    case S::Hidden:
    case S::Destroying:
        return false;
    default:
        return true;
    }
}

void CellController::HighlightViaHint(bool value, bool skip, float delay) {
    StoreParameters(skip, delay);
    if (value) {
        if (CanBeHighlighted()) {
            SetState(S::HighlightedViaHint);
        }
    } else if (_currentState == S::HighlightedViaHint) {
        // Switching off uses its own values, so the caller's skip flag and delay do not affect the
        // way back to the resting state. A cell that has since moved to another state is left
        // alone.
        ResetState(false, 0);
    }
}

void CellController::IdleHint() {
    if (_currentState == S::Default) {
        SetState(S::IdleHint);
    }
}

void CellController::CancelIdleHint() {
    if (_currentState == S::IdleHint) {
        // SetState treats leaving IdleHint specially. The previous state is also the one it
        // restores, so the transition back runs once.
        SetState(_previousState);
    }
}

void CellController::Close(bool skip, float delay, bool withHammer) {
    StoreParameters(skip, delay);
    SetState(withHammer ? S::ClosedByHammer : S::Closed);
}

void CellController::CloseNew(bool skip, float delay) {
    StoreParameters(skip, delay);
    SetState(S::ClosedNew);
}

void CellController::CloseWithRemoveNumberBonus(bool skip, float delay, std::function<void()> onComplete) {
    StoreParameters(skip, delay);
    SetState(S::ClosedByRemoveNumberBonus, std::move(onComplete));
}

void CellController::Scanning(bool skip, float delay) {
    // The cell first goes to its resting look without animation, because the scan samples the
    // background colour when it starts and returns to it. The reset also clears the stored values,
    // so skip and delay must be stored after it.
    ResetState(true, 0);
    StoreParameters(skip, delay);
    SetState(S::Scanning);
}

void CellController::ScanningNew() {
    ResetState(true, 0);
    SetState(S::ScanningNew);
}

void CellController::Appearing(bool skip, float delay) {
    StoreParameters(skip, delay);
    SetState(S::Appearing);
}

void CellController::Destroying(bool skip, float delay) {
    // As in Scanning, the reset comes first because it would wipe the skip flag and delay stored
    // below.
    ResetState(true, 0);
    StoreParameters(skip, delay);
    SetState(S::Destroying);
}

void CellController::ResetStateStyle(bool skip) {
    _skipStateTransitionAnimation = skip;
    UpdateNumber();
    // Calls the transition directly and not through SetState: the cell is repainted in its current
    // state and the history stays as it was, so a pending undrag or unselect still finds its way
    // back.
    DoTransition(_currentState, {});
}

void CellController::ChangeSelectColor(bool matchable) {
    // Only colours change here; the state does not, so the next transition paints over them.
    _view->AnimateBackgroundColor(
        Color(matchable ? K::DraggingSelectMatchableBackgroundColor : K::SelectedBackgroundColor), 0.3f, 0,
        true);
    _view->AnimateTextColor(
        matchable ? _style->GetDefaultColor(K::DefaultTextColor) : Color(K::DefaultTextColor), 0.3f, 0, true);
}

// Changing state.

void CellController::SetState(CellViewState state, std::function<void()> onComplete) {
    // A running unselect burst completes first and restores its state.
    ReleaseSelectOverlay(true, true);
    // The history is shifted after the overlay release above, since a finishing unselect burst may
    // have just changed `_currentState`.
    _beforePreviousState = _previousState;
    _previousState = _currentState;
    if (_previousState == S::IdleHint) {
        // Any request during the idle hint first puts back the look it began from.
        const S restored = _beforePreviousState;
        _currentState = restored;
        // Cancelling from the idle hint asks for the very state being restored, so one transition
        // is enough and carries the completion.
        if (restored == state) {
            DoTransition(restored, std::move(onComplete));
            ClearParameters();
            return;
        }
        // Otherwise the old look is put back first and the history rewritten. Default, IdleHint,
        // then Select ends with Selected as current and Default as previous, so a later unselect
        // goes to Default and not back into the hint.
        DoTransition(restored, {});
        _previousState = restored;
        _beforePreviousState = S::IdleHint;
    }
    _currentState = state;
    DoTransition(state, std::move(onComplete));
    // Cleared after the transition has read them, so the next request starts with no skip and no
    // delay.
    ClearParameters();
}

void CellController::SetStateTransition(CellViewState state, std::function<void()> onComplete) {
    // Shifts the history as SetState does, but neither releases a select overlay, restores the
    // look behind an idle hint nor clears the stored skip flag and delay.
    _beforePreviousState = _previousState;
    _previousState = _currentState;
    _currentState = state;
    DoTransition(state, std::move(onComplete));
}

std::optional<Engine::Tween> CellController::AnimateBackgroundColor(Engine::Color color, float duration,
                                                                    float delay,
                                                                    std::function<void()> onComplete) {
    // -1 means no override. A forced time replaces the duration and also drops the delay, so the
    // change starts at once.
    if (_forcedExitStateAnimationTime != -1) {
        duration = _forcedExitStateAnimationTime;
        delay = 0;
    }
    return _view->AnimateBackgroundColor(color, duration, delay, true, std::move(onComplete));
}

std::optional<Engine::Tween> CellController::AnimateTextColor(Engine::Color color, float duration,
                                                              float delay, std::function<void()> onComplete) {
    if (_forcedExitStateAnimationTime != -1) {
        duration = _forcedExitStateAnimationTime;
        delay = 0;
    }
    return _view->AnimateTextColor(color, duration, delay, true, std::move(onComplete));
}

void CellController::StandardColors(BoardStyleColorKey background, BoardStyleColorKey text,
                                    std::function<void()> onComplete) {
    // Skipping sets both the duration and the delay to 0; a delay left in place would postpone
    // even an instant change.
    const bool skip = _skipStateTransitionAnimation;
    _view->AnimateColors(Color(background), Color(text), skip ? 0 : 0.1f,
                         skip ? 0 : _stateTransitionAdditionalDelay, true, std::move(onComplete));
}

// Works from `state` and not `_currentState`, but several cases read `_previousState`, so the
// history must be shifted before the call. The completion belongs to whichever animation the case
// starts, and cases with two phases pass it on to the second.
void CellController::DoTransition(CellViewState state, std::function<void()> onComplete) {
    const float d = _stateTransitionAdditionalDelay;
    const bool skip = _skipStateTransitionAnimation;
    const bool closedCell = _data.CellData && _data.CellData->IsClosed();
    switch (state) {
    case S::UnselectAnimated:
        PlayUnselectAnimated(std::move(onComplete));
        return;
    case S::Default:
        StandardColors(K::DefaultBackgroundColor, K::DefaultTextColor, std::move(onComplete));
        return;
    case S::Selected:
        StandardColors(K::SelectedBackgroundColor, K::DefaultTextColor, std::move(onComplete));
        return;
    case S::Dragging:
        // A closed cell keeps its closed text colour while dragged, so it can still be told from
        // an open one.
        if (_previousState == S::Closed) {
            StandardColors(K::ClosedDraggingBackgroundColor, K::ClosedTextColor, std::move(onComplete));
        } else {
            StandardColors(_draggingWithNeighbours ? K::DraggingMatchableBackgroundColor
                                                   : K::DraggingBackgroundColor,
                           K::DefaultTextColor, std::move(onComplete));
        }
        return;
    case S::DraggingMatchable:
        StandardColors(_draggingWithNeighbours ? K::DraggingMatchableBackgroundColor
                                               : K::DraggingBackgroundColor,
                       K::DefaultTextColor, std::move(onComplete));
        return;
    case S::Closed: {
        // A cell coming from a direction highlight or a drag closes after the requested delay
        // alone; from other states it waits 0.2 longer. With a delay of 0.3 that is 0.3 against
        // 0.5.
        const bool quick = _previousState == S::HighlightedDirection || _previousState == S::Dragging;
        _view->AnimateColors(Color(K::ClosedBackgroundColor), Color(K::ClosedTextColor), skip ? 0 : 0.1f,
                             skip ? 0 : (quick ? d : 0.2f + d), true, std::move(onComplete));
        return;
    }
    case S::Hidden:
        StandardColors(K::HiddenBackgroundColor, K::HiddenTextColor, std::move(onComplete));
        return;
    case S::HighlightedDirection:
        // A closed cell's digit is recoloured together with the background; on an open cell only
        // the background changes.
        if (closedCell) {
            StandardColors(K::DirectionHighlightBackgroundColor, K::DirectionHighlightTextColor,
                           std::move(onComplete));
        } else {
            AnimateBackgroundColor(Color(K::DirectionHighlightBackgroundColor), HighlightedDirectionTime, d,
                                   std::move(onComplete));
        }
        return;
    case S::ScanningNew:
        AnimateTextColor(Color(K::NewAddAnimationScanColor), NewAppearAnimationScanTime, 0,
                         std::move(onComplete));
        return;
    case S::HighlightedViaHint: {
        // A repeated hint is put back to the default colours first, so that the highlight fades in
        // again instead of starting from its own end colour.
        if (_previousState == S::HighlightedViaHint) {
            _view->AnimateColors(Color(K::DefaultBackgroundColor), Color(K::DefaultTextColor), 0, 0, true);
        }
        const float duration = _previousState == S::Selected || _previousState == S::Dragging ? 0.1f : 0.6f;
        _view->AnimateBackgroundColor(Color(K::HighlightedViaHintBackgroundColor), skip ? 0 : duration,
                                      skip ? 0 : d + 0.1f, false, std::move(onComplete));
        _view->AnimateTextColor(Color(K::DefaultTextColor), skip ? 0 : duration, skip ? 0 : d + 0.1f, false);
        return;
    }
    case S::IdleHint: {
        const S before = _previousState;
        // The helper may return no tween, so looping and easing are set only when there is one.
        if (auto tween = AnimateBackgroundColor(Color(K::SelectedBackgroundColor), IdleHintAppear, 0)) {
            tween->SetLoops(IdleHintYoyo, Engine::LoopType::Yoyo).SetEase(Engine::Ease::InOutSine);
        }
        // The digit's tween ends the hint; the background's has no completion, so the state is
        // left only once. The check is needed because another request may have changed the state
        // meanwhile, and `before` is captured because the history may have moved on.
        auto text = AnimateTextColor(Color(K::DefaultTextColor), IdleHintAppear, 0, [this, before] {
            if (_currentState == S::IdleHint) {
                SetState(before);
            }
        });
        if (text) {
            text->SetLoops(IdleHintYoyo, Engine::LoopType::Yoyo).SetEase(Engine::Ease::InOutSine);
        }
        // Called when the hint starts and not when it ends.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    case S::Scanning: {
        // Sampled before the tween starts, so the second phase can bring back exactly this colour.
        const Engine::Color start = _view->Background->color();
        AnimateBackgroundColor(Color(K::ScanningBackgroundColor), skip ? 0 : ScanOldInDuration, skip ? 0 : d,
                               [this, start, onComplete] {
                                   // Read again when the first phase ends. If that happens inside
                                   // the original SetState call, the request's values still hold;
                                   // once SetState has returned they are cleared, so the second
                                   // phase runs at its normal length without the extra delay.
                                   const bool skipNow = _skipStateTransitionAnimation;
                                   AnimateBackgroundColor(start, skipNow ? 0 : ScanOldOutDuration,
                                                          skipNow ? 0 : _stateTransitionAdditionalDelay,
                                                          [this, onComplete] {
                                                              ResetState(true, 0);
                                                              if (onComplete) {
                                                                  onComplete();
                                                              }
                                                          });
                               });
        return;
    }
    case S::Appearing: {
        UpdateNumber();
        // The digit keeps its colour but gets alpha 0 at once, so it fades in from nothing during
        // the first phase.
        Engine::Color clear = _view->NumberImage->color();
        clear.a = 0;
        AnimateTextColor(clear, 0, 0);
        _view->AnimateColors(
            Color(K::AppearingBackgroundColor), Color(K::DefaultTextColor), skip ? 0 : AppearingOldInDuration,
            skip ? 0 : d, true, [this, closedCell, onComplete] {
                const bool skipNow = _skipStateTransitionAnimation;
                const float delayNow = skipNow ? 0 : _stateTransitionAdditionalDelay;
                const auto done = [this, onComplete] {
                    ResetState(true, 0);
                    if (onComplete) {
                        onComplete();
                    }
                };
                // The first phase ends in the default text colour, so a closed cell needs both
                // colours changed now, while an open one needs only its background.
                if (closedCell) {
                    _view->AnimateColors(Color(K::ClosedBackgroundColor), Color(K::ClosedTextColor),
                                         skipNow ? 0 : 0.1f, delayNow, true, done);
                } else {
                    AnimateBackgroundColor(Color(K::DefaultBackgroundColor),
                                           skipNow ? 0 : AppearingOldOutDuration, delayNow, done);
                }
            });
        return;
    }
    case S::Destroying:
        // Two phases: after the delay plus 0.15 the background takes the first colour over 0.2,
        // then it takes the second over 0.15 while the digit fades out. No reset follows, so the
        // cell stays in Destroying with its digit transparent.
        AnimateBackgroundColor(Color(K::DestroyingFirstPhaseBackgroundColor), skip ? 0 : 0.2f,
                               skip ? 0 : d + 0.15f, [this, onComplete] {
                                   const bool skipNow = _skipStateTransitionAnimation;
                                   Engine::Color clear = _view->NumberImage->color();
                                   clear.a = 0;
                                   _view->AnimateColors(Color(K::DestroyingSecondPhaseBackgroundColor), clear,
                                                        skipNow ? 0 : 0.15f, 0, true, onComplete);
                               });
        return;
    case S::ClosedNew:
        _view->EndColorTweens(false);
        PlayMatchOverlay();
        // The overlay does the animating, so the cell itself becomes Closed at once. A later
        // ResetStateStyle then repaints a closed cell and does not play the overlay again.
        _currentState = S::Closed;
        _view->AnimateColors(Color(K::ClosedBackgroundColor), Color(K::ClosedTextColor), 0, 0, true,
                             std::move(onComplete));
        return;
    case S::ClosedByRemoveNumberBonus:
        PlayRemoveNumberBonus(std::move(onComplete));
        return;
    case S::ClosedByHammer:
        PlayClosedByHammer(std::move(onComplete));
        return;
    case S::AppearingNew:
        PlayAppearingNew(std::move(onComplete));
        return;
    case S::AppearFast:
        PlayAppearFast(std::move(onComplete));
        return;
    case S::HighlightedViaHintWave:
        // This state has no transition and goes to the throw, as does a value outside the enum;
        // the other cases have returned by now.
        break;
    }
    throw Base::ArgumentOutOfRangeException(
        "state",
        "Specified argument was out of the range of valid values. (Parameter 'state')\nActual value was " +
            std::to_string(static_cast<int>(state)) + ".");
}

void CellController::PlayRemoveNumberBonus(std::function<void()> onComplete) {
    Engine::Image* background = _view->Background;
    Engine::Image* number = _view->NumberImage;
    Engine::RectTransform* backgroundRect = _view->BackgroundRectTransform;
    // Both values are read before they are overwritten below: the animation shrinks back to this
    // size and restores this multiplier.
    const float multiplier = background->pixelsPerUnitMultiplier();
    const Engine::Vector2 size = backgroundRect->sizeDelta();

    background->SetPixelsPerUnitMultiplier(0.25f);
    background->SetColor(Color(K::RemoveNumberBonusStartColor));
    backgroundRect->SetSizeDelta({0, 0});
    _view->EndColorTweens(true);
    // Drawn above the neighbouring cells while it grows past them.
    Engine::GameObject* cell = _view->gameObject();
    auto* layer = cell->GetComponent<Engine::Canvas>();
    // Remembers whether the canvas was made here, so that the completion destroys only its own and
    // leaves one the cell already had.
    const bool addedLayer = layer == nullptr;
    if (addedLayer) {
        layer = cell->AddComponent<Engine::Canvas>();
    }
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(2);

    const auto& ease = UI::Curves::Default();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Before the overall ease, the background grows from nothing to 1.25 times its size by 0.2 and
    // settles by 0.4, so a size of 80 runs 0, 100, 80. The closed colours start at 0.75 and the
    // last tween ends at 0.95.
    sequence.Insert(0, Engine::Tweens::GraphicColor(background, Color(K::RemoveNumberBonusEndColor), 0.2f));
    sequence.Insert(0, Engine::Tweens::SizeDelta(backgroundRect, size * 1.25f, 0.2f)
                           .SetEase(DesignCurves::ShowRemoveNumberSize()));
    sequence.Insert(
        0.02f, Engine::Tweens::GraphicColor(number, Color(K::SelectTransitionColor), 0.18f).SetEase(ease));
    sequence.Insert(0.2f, Engine::Tweens::SizeDelta(backgroundRect, size, 0.2f)
                              .SetEase(DesignCurves::ShowRemoveNumberSizeEnd()));
    sequence.Insert(0.2f,
                    Engine::Tweens::GraphicColor(background, Color(K::RemoveNumberBonusStartColor), 0.2f));
    // The multiplier runs from 0.25 to 5 whatever the cell had before, so its completion has to
    // put the original value back.
    sequence.Insert(
        0.2f,
        Engine::Tweens::Value(0.25f, 5, 0.2f,
                              [background](float v) { background->SetPixelsPerUnitMultiplier(v); })
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([background, multiplier] { background->SetPixelsPerUnitMultiplier(multiplier); }));
    sequence.Insert(0.35f,
                    Engine::Tweens::GraphicColor(number, Color(K::DefaultTextColor), 0.1f).SetEase(ease));
    sequence.Insert(0.75f, Engine::Tweens::GraphicColor(background, Color(K::ClosedBackgroundColor), 0.2f));
    sequence.Insert(0.8f,
                    Engine::Tweens::GraphicColor(number, Color(K::ClosedTextColor), 0.1f).SetEase(ease));
    sequence.SetEase(ease);
    sequence.SetLink(cell);
    // The sequence is not stored in `_stateSequence`, so the destructor does not end it. Its own
    // part of the completion uses the cell object and not the controller, and the link ties it to
    // that object.
    sequence.OnComplete([cell, addedLayer, onComplete = std::move(onComplete)] {
        if (auto* added = cell->GetComponent<Engine::Canvas>(); added && addedLayer) {
            Engine::Object::Destroy(added);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

// Requests with animations of their own.

void CellController::AppearingNewAnimation(CellController* from, float delay) {
    // Must be set before SetState, which starts PlayAppearingNew and so reads it straight away.
    _appearFrom = from;
    _stateTransitionAdditionalDelay = delay;
    SetState(S::AppearingNew);
}

void CellController::AppearFast() {
    SetState(S::AppearFast);
}

void CellController::UnselectAnimated() {
    ClearParameters();
    SetState(S::UnselectAnimated);
}

void CellController::AnimateReturnFromScanAnimationForPreview(float delay) {
    // An empty sequence used as a timer: nothing is painted until the delay has passed, then the
    // cell goes to its resting state.
    Engine::Sequence wait = Engine::Tweens::NewSequence();
    wait.AppendInterval(delay);
    wait.SetLink(_view->gameObject());
    wait.OnComplete(RestThen({}));
}

void CellController::AnimatePosition(Engine::Vector2 slot, float time, Engine::Ease ease,
                                     bool disableBackground, bool reset) {
    Engine::RectTransform* rect = _view->RectTransform;
    // As the last sibling the cell is drawn over the neighbours it passes.
    rect->SetAsLastSibling();
    if (disableBackground) {
        _view->Background->SetEnabled(false);
    }
    const Engine::Vector2 start = rect->anchoredPosition();
    // A move still running is dropped before the new one starts, so two tweens never pull at the
    // same position. The start read above is then wherever that move had got to.
    _moveTween.Kill(false);
    _moveTween = Engine::Tweens::AnchoredPosition(rect, GetPosition(slot), time);
    _moveTween.SetEase(ease);
    _moveTween.OnComplete(
        [this, alive = std::weak_ptr<int>(_lifetime), rect, start, disableBackground, reset] {
            if (alive.expired()) {
                return;
            }
            if (disableBackground) {
                _view->Background->SetEnabled(true);
            }
            // For moves that only pretend to relocate the cell: digit and state are read again
            // from the cell data, then the view jumps back to where it started.
            if (reset) {
                UpdateNumber();
                ResetState(true, 0);
                rect->SetAnchoredPosition(start);
            }
        });
}

void CellController::AnimatePositionForCollapse(Engine::Vector2 slot, float time, Engine::Ease ease) {
    // In a collapse the background stays hidden in flight and the view returns to its own place
    // afterwards.
    AnimatePosition(slot, time, ease, true, true);
}

void CellController::AnimatePositionForShuffle(Engine::Vector2 slot, float time, Engine::Ease ease,
                                               bool disableBackground) {
    // In a shuffle the view stays where it lands, so digit and state are not refreshed here.
    AnimatePosition(slot, time, ease, disableBackground, false);
}

void CellController::AnimateShake(float duration) {
    Engine::RectTransform* number = _view->NumberImage->rectTransform();
    // The digit makes a single move towards x = -200; the shaking itself has to come from the
    // style's curve, when there is one.
    Engine::Tween shake = Engine::Tweens::AnchoredPositionX(number, -200, duration);
    if (const auto& curve = _style->ShakeAnimation()) {
        shake.SetEase(curve);
    }
}

// State animations.

namespace {
// The anchored position, for anchors at the top centre of `parent`, of a
// rectangle whose pivot lies on `world`.
Engine::Vector2 TopCentreAnchored(const Engine::RectTransform& parent, Engine::Vector3 world) {
    const Engine::Vector3 local = parent.InverseTransformPoint(world);
    // The area is measured from the parent's pivot, so its top centre is subtracted. For an area
    // with x -200, y -300, width 400 and height 600 that point is (0, 300), and a local point (50,
    // 100) becomes (50, -200).
    const Engine::Rect area = parent.rect();
    return {local.x - (area.x + area.width / 2), local.y - (area.y + area.height)};
}
} // namespace

void CellController::PlayClosedByHammer(std::function<void()> onComplete) {
    namespace T = Engine::Tweens;
    _view->EndColorTweens(true);
    Engine::Image* background = _view->Background;
    Engine::Image* number = _view->NumberImage;
    // The flash is played on a copy of the background, so the real one can already take its closed
    // colour underneath while the copy grows and fades.
    Engine::GameObject* copy =
        Engine::GameObject::Create("ClosedByHammerStateBackground", _view->transform());
    auto* image = copy->AddComponent<Engine::Image>();
    image->SetSprite(background->sharedSprite());
    image->SetType(background->type());
    image->SetPixelsPerUnitMultiplier(background->pixelsPerUnitMultiplier());
    // The copy grows beyond the cell and must not catch touches meant for its neighbours.
    image->SetRaycastTarget(false);
    image->SetColor(background->color());
    Engine::RectTransform* rect = copy->rectTransform();
    rect->Stretch();
    rect->SetAsFirstSibling();

    const Engine::Color flash = Color(K::ClosedByHammerBackgroundAnimationColor);
    const Engine::Color digit = Color(K::DefaultTextColor);
    const Engine::Color closedBackground = Color(K::ClosedBackgroundColor);
    Engine::Sequence seq = T::NewSequence();
    seq.SetLink(_view->gameObject());
    seq.AppendInterval(_stateTransitionAdditionalDelay);
    // Runs after the delay; until then the copy wears the cell's current colour and nothing seems
    // to change. The colours were taken when the animation was set up, so the callback needs no
    // controller.
    seq.AppendCallback([copy, image, number, background, flash, digit, closedBackground] {
        image->SetColor(flash);
        // Drawn above the neighbouring cells while it grows past them.
        auto* layer = copy->AddComponent<Engine::Canvas>();
        layer->SetOverrideSorting(true);
        layer->SetSortingOrder(2);
        number->SetColor(digit);
        background->SetColor(closedBackground);
    });
    seq.Append(T::LocalScale(rect, HammerBackgroundScale, HammerBackgroundScaleTime)
                   .SetEase(Engine::Ease::OutCubic));
    seq.Join(
        T::Alpha(image, HammerBackgroundFade, HammerBackgroundScaleTime).SetEase(Engine::Ease::OutCubic));
    seq.Append(T::Alpha(image, 0, HammerBackgroundFadeTime).SetEase(Engine::Ease::Linear));
    seq.Join(T::GraphicColor(number, Color(K::ClosedTextColor), HammerBackgroundFadeTime)
                 .SetEase(Engine::Ease::Linear));
    // A handle and not a raw pointer, because the copy is a child of the view and may be gone
    // before the sequence completes.
    seq.OnComplete([copy = Engine::Handle<Engine::GameObject>(copy), onComplete = std::move(onComplete)] {
        if (Engine::GameObject* made = copy.Get()) {
            Engine::Object::Destroy(made);
        }
        if (onComplete) {
            onComplete();
        }
    });
    // Kept so that the destructor can end it.
    _stateSequence = seq;
}

void CellController::PlayAppearingNew(std::function<void()> onComplete) {
    namespace T = Engine::Tweens;
    CellController* from = _appearFrom;
    // Without a source cell, or below without a rectangular parent, nothing is played and the
    // completion is not called.
    if (!from) {
        return;
    }
    auto* parent = dynamic_cast<Engine::RectTransform*>(_view->RectTransform->parent());
    if (!parent) {
        return;
    }
    Engine::Image* number = _view->NumberImage;
    Engine::RectTransform* numberRect = number->rectTransform();
    // Both ends are measured in the coordinates of the cells' common parent, and before the digit
    // is moved there, while its position is still the one it must return to.
    const Engine::Vector2 start =
        TopCentreAnchored(*parent, from->View()->NumberImage->rectTransform()->position());
    const Engine::Vector2 end = TopCentreAnchored(*parent, numberRect->position());
    // The digit leaves its cell so it can fly over the others. With both anchors on one point the
    // size delta is the size itself, which is why the cached real size is used. It stays clear
    // until the delay has passed.
    numberRect->SetParent(parent, true);
    numberRect->SetAnchorMin({0.5f, 1});
    numberRect->SetAnchorMax({0.5f, 1});
    numberRect->SetSizeDelta(_cachedSize);
    numberRect->SetAnchoredPosition(start);
    number->SetColor(Engine::Color::clear());

    Engine::Sequence seq = T::NewSequence();
    seq.SetLink(_view->gameObject());
    seq.AppendInterval(_stateTransitionAdditionalDelay);
    seq.AppendCallback([this, alive = std::weak_ptr<int>(_lifetime),
                        source = std::weak_ptr<int>(from->_lifetime), number, numberRect,
                        scan = Color(K::NewAddAnimationScanColor)] {
        if (alive.expired()) {
            return;
        }
        UpdateNumber();
        number->SetColor(scan);
        numberRect->SetAsLastSibling();
        // The source cell goes back to rest at the moment the digit takes off, so the digit seems
        // to leave it. The source may have been destroyed during the delay, hence its own weak
        // reference.
        if (!source.expired() && _appearFrom) {
            _appearFrom->ResetState(true, 0);
        }
        _appearFrom = nullptr;
    });
    seq.Append(T::GraphicColor(number, Color(K::DefaultTextColor), NewAppearAnimationFlyTime)
                   .SetEase(Engine::Ease::Linear));
    seq.Join(T::AnchoredPosition(numberRect, end, NewAppearAnimationFlyTime).SetEase(Engine::Ease::OutCubic));
    // The digit is put back under its cell with its old anchors and size before `rest` runs.
    // `rest` returns early when the controller is gone, so the layout is restored in that case
    // too.
    seq.OnComplete([view = _view->transform(), numberRect, anchorMin = _cachedAnchorMin,
                    anchorMax = _cachedAnchorMax, sizeDelta = _cachedSizeDelta,
                    rest = RestThen(std::move(onComplete))] {
        numberRect->SetParent(view, true);
        numberRect->SetAnchorMin(anchorMin);
        numberRect->SetAnchorMax(anchorMax);
        numberRect->SetSizeDelta(sizeDelta);
        numberRect->SetAnchoredPosition({0, 0});
        rest();
    });
    _stateSequence = seq;
}

void CellController::PlayAppearFast(std::function<void()> onComplete) {
    namespace T = Engine::Tweens;
    UpdateNumber();
    Engine::Image* number = _view->NumberImage;
    Engine::Color clear = number->color();
    clear.a = 0;
    number->SetColor(clear);
    Engine::RectTransform* numberRect = number->rectTransform();
    // Starts at half size and clear; after 0.025 it grows to full size and fades in together over
    // 0.3.
    numberRect->SetLocalScale({0.5f, 0.5f, 1});
    Engine::Sequence seq = T::NewSequence();
    seq.SetLink(_view->gameObject());
    seq.AppendInterval(0.025f);
    seq.Append(T::LocalScale(numberRect, 1, 0.3f).SetEase(DesignCurves::FastAppearScale()));
    seq.Join(T::Alpha(number, 1, 0.3f).SetEase(UI::Curves::Default()));
    seq.OnComplete(RestThen(std::move(onComplete)));
    _stateSequence = seq;
}

std::function<void()> CellController::RestThen(std::function<void()> onComplete) {
    // Wraps a completion so that the cell is already at rest when `onComplete` runs. If the
    // controller has been destroyed meanwhile, neither the reset nor `onComplete` happens.
    return [this, alive = std::weak_ptr<int>(_lifetime), onComplete = std::move(onComplete)] {
        if (alive.expired()) {
            return;
        }
        ResetState(true, 0);
        if (onComplete) {
            onComplete();
        }
    };
}

// Overlays.

namespace {
// Stops the overlay in `slot` and pools it. Completing its animation may run
// a completion that releases it already: it is pooled once.
template <typename T>
void ReleaseOverlay(T*& slot, const std::shared_ptr<UI::IViewPool<T>>& pool, bool resetParent,
                    bool complete) {
    T* overlay = slot;
    if (!overlay || !pool) {
        return;
    }
    overlay->KillAnimations(complete);
    // A completed unselect burst runs its `finish`, which calls this function again and has
    // already emptied the slot and pooled the overlay. The comparison then fails, and the overlay
    // is not given back a second time.
    if (slot == overlay) {
        slot = nullptr;
        pool->ReleaseView(overlay, resetParent);
    }
}
} // namespace

void CellController::ReleaseSelectOverlay(bool resetParent, bool complete) {
    ReleaseOverlay(_selectOverlay, _data.SelectAnimationOverlayPool, resetParent, complete);
}

void CellController::ReleaseMatchOverlay(bool resetParent) {
    CellViewMatchAnimationOverlay* overlay = _matchOverlay;
    if (!overlay || !_data.MatchAnimationOverlayPool) {
        return;
    }
    // The slot is emptied before the animation is stopped, so if stopping runs the callback from
    // PlayMatchOverlay, that call finds nothing to release.
    _matchOverlay = nullptr;
    overlay->KillAnimations();
    _data.MatchAnimationOverlayPool->ReleaseView(overlay, resetParent);
}

void CellController::ReleaseHintWaveOverlay(bool resetParent, bool complete) {
    ReleaseOverlay(_hintWaveOverlay, _data.HintWaveAnimationOverlayPool, resetParent, complete);
}

void CellController::PlayMatchOverlay() {
    if (!_data.MatchAnimationOverlayPool) {
        return;
    }
    // An overlay still playing is given back before another is taken, so the single slot cannot
    // lose one.
    ReleaseMatchOverlay(true);
    CellViewMatchAnimationOverlay* overlay = _data.MatchAnimationOverlayPool->GetOrCreateView(false);
    if (!overlay) {
        return;
    }
    _matchOverlay = overlay;
    Engine::RectTransform* rect = overlay->RectTransform();
    rect->SetParent(_view->transform(), false);
    rect->SetSizeDelta({0, 0});
    overlay->Animate([this, alive = std::weak_ptr<int>(_lifetime)] {
        if (!alive.expired()) {
            ReleaseMatchOverlay(true);
        }
    });
}

void CellController::PlayUnselectAnimated(std::function<void()> onComplete) {
    Engine::Transform* cell = _view->transform();
    // The place among the siblings is remembered because the cell is drawn on top during the burst
    // and has to go back afterwards.
    const int index = cell->GetSiblingIndex();
    cell->SetAsLastSibling();
    // Captured now, since the history may have moved on by the time the burst ends.
    const S before = _previousState;
    _view->EndColorTweens(true);
    _view->Background->SetColor(Color(before == S::HighlightedViaHint ? K::HighlightedViaHintBackgroundColor
                                                                      : K::DefaultBackgroundColor));
    _view->NumberImage->SetColor(Color(K::DefaultTextColor));
    CellViewSelectAnimationOverlay* overlay =
        _data.SelectAnimationOverlayPool ? _data.SelectAnimationOverlayPool->GetOrCreateView(false) : nullptr;
    // Uses the controller without checking that it is alive, so whoever calls it later must check
    // first, as the overlay callback below does.
    const auto finish = [this, index, before, onComplete = std::move(onComplete)] {
        Engine::Transform* view = _view->transform();
        // The parent may have lost children during the burst, so the old index is used only while
        // it is still in range.
        if (Engine::Transform* parent = view->parent(); parent && index < parent->childCount()) {
            view->SetSiblingIndex(index);
        }
        ReleaseSelectOverlay(true, false);
        // Assigned directly and not through SetState: the colours were painted above, and the
        // unselect state should leave no trace in the history's current entry.
        _currentState = before;
        if (onComplete) {
            onComplete();
        }
    };
    // With no pool or no overlay there is no burst, and the cell is restored within the same call.
    if (!overlay) {
        finish();
        return;
    }
    _selectOverlay = overlay;
    Engine::RectTransform* rect = overlay->RectTransform();
    rect->SetParent(cell, false);
    rect->SetSizeDelta({0, 0});
    rect->SetAsFirstSibling();
    // Moved to the front after the overlay, so the background is drawn first, the overlay over it
    // and the digit above both.
    _view->BackgroundRectTransform->SetAsFirstSibling();
    overlay->AnimateUnselect([finish, alive = std::weak_ptr<int>(_lifetime)] {
        if (!alive.expired()) {
            finish();
        }
    });
}

// Painting at once.

BoardStyleColorKey CellController::GetTextColorKey(CellViewState state) {
    // States without an entry here or in GetBackgroundColorKey are painted in the default colours.
    switch (state) {
    case S::Closed:
        return K::ClosedTextColor;
    case S::Hidden:
        return K::HiddenTextColor;
    default:
        return K::DefaultTextColor;
    }
}

BoardStyleColorKey CellController::GetBackgroundColorKey(CellViewState state) {
    switch (state) {
    case S::Selected:
        return K::SelectedBackgroundColor;
    case S::Dragging:
        return K::DraggingBackgroundColor;
    case S::Closed:
        return K::ClosedBackgroundColor;
    case S::HighlightedViaHint:
        return K::HighlightedViaHintBackgroundColor;
    case S::Hidden:
        return K::HiddenBackgroundColor;
    default:
        return K::DefaultBackgroundColor;
    }
}

int CellController::GetSpriteNumber(const CellView& view) {
    const Engine::Sprite* sprite = view.NumberImage->sprite();
    if (sprite) {
        // Takes the first digit character in the sprite's name: "digit_7" gives 7 and "n12" gives
        // 1. No sprite, or a name without digits, gives 1.
        for (const char c : sprite->name()) {
            if (c >= '0' && c <= '9') {
                return c - '0';
            }
        }
    }
    return 1;
}

void CellController::ResetStyle(std::shared_ptr<IBoardStyle> style, CellViewState state) {
    // A null style keeps the present one and just repaints.
    if (style) {
        _style = std::move(style);
    }
    ResetStyle(*_view, *_style, state);
}

void CellController::ResetStyle(CellView& view, const IBoardStyle& style, CellViewState state) {
    view.NumberImage->SetColor(style.GetColor(GetTextColorKey(state)));
    view.NumberImage->SetEnabled(true);
    // This overload has no cell data, so the number is recovered from the sprite being shown.
    const int number = GetSpriteNumber(view);
    // A number outside the new style's digits keeps its old sprite, although the colours still
    // change: with four sprites a 7 stays as it was, and a 0 is refused before it could index
    // below the start.
    if (static_cast<std::size_t>(number) <= style.Numbers().size() && number >= 1) {
        view.NumberImage->SetSprite(style.Numbers()[number - 1]);
    }
    view.Background->SetColor(style.GetColor(GetBackgroundColorKey(state)));
}

} // namespace Corvane::Tallyrun::GameUi
