/*
 * Draws the line that joins the two cells of a hint, or two lines when the match runs from one row
 * into another, and fades them out again. Signals drive it: a highlight leads to ShowLines, an
 * unhighlight hides after a frame, a selection hides at once, and a processed row removal moves
 * the lines. The state and the active pair decide whether a new highlight starts afresh, cancels a
 * pending hide or reverses a fade. All animation goes through NewSequence, so one sequence runs at
 * a time. Initialize has to come first, as the other methods use its services and template.
 */
#include "game_ui/window/hint_lines/HintLineUIView.h"

#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "board/model/MatchInfo.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "game_ui/window/hint_lines/HintLineView.h"
#include "platform/api/NoCrashReports.h"
#include "records/api/IGameModelManager.h"
#include "session/api/IGameEvents.h"
#include "session/api/ISignalsToViewReceiver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Corvane::Tallyrun::GameUi {

using namespace Corvane::Engine;
using Gameplay::CellId;

void HintLineUIView::DescribeCopy(CopyDescription<HintLineUIView>& d) {
    (void)d;
}

namespace {

void Report(Platform::IVaneCrashlytics& crashlytics, const std::exception& error) {
    crashlytics.LogException(error.what(), {});
}

// In degrees, counted from the positive x axis: from (0, 0) to (10, 10) gives 45. For two equal
// points atan2 gives 0, so the result is still usable.
float AngleOf(Vector2 from, Vector2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}

float Length(Vector2 from, Vector2 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Places a line of `width` along the segment, its centre at `centre`.
void Place(HintLineView& line, Vector2 centre, float angle, float width) {
    RectTransform* rect = line.gameObject()->rectTransform();
    rect->SetLocalEulerAngles({0, 0, angle});
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta({width, rect->sizeDelta().y});
}

// The parameters are taken by value because the coroutine keeps them across the yield; a reference
// to the caller's temporary would dangle. The state is checked after the frame, so a highlight of
// the same pair arriving in between keeps the lines.
Routine HideAfterFrame(HintLineUIView* view, std::function<void()> hide) {
    co_yield nullptr;
    if (view->CurrentState() == HintLineUIView::State::AboutToHide) {
        hide();
    }
}

} // namespace

void HintLineUIView::Initialize(Services services, RectTransform* parent, HintLineView* lineTemplate) {
    _services = std::move(services);
    // The error paths dereference this pointer without a check, so it has to be settled before any
    // signal can arrive.
    _services.Crashlytics = Platform::NoCrashReports::Or(std::move(_services.Crashlytics));
    _parent = parent;
    _lineTemplate = lineTemplate;
    // Read once for the subscriptions: when off, or when no function is given, nothing is
    // subscribed and the signal and event services are not touched.
    _enabled = _services.UseBoosterAnimations && _services.UseBoosterAnimations();
    if (!_enabled) {
        return;
    }
    auto& signals = *_services.SignalsReceiver;
    _subscriptions.push_back(signals.SubscribeHintHighlight(
        [this](CellId a, CellId b, bool, float delay) { TryToShowLines(a, b, delay); }));
    _subscriptions.push_back(signals.SubscribeHintUnhighlightAll([this] { HideLinesAfterFrame(); }));
    _subscriptions.push_back(signals.SubscribeSelect([this](CellId) { HideLines(); }));
    _subscriptions.push_back(_services.GameEvents->SubscribeRowRemovalProcessed(
        [this](Gameplay::RowRemovalProcessedData) { UpdatePositions(); }));
}

void HintLineUIView::Unsubscribe() {
    // The handlers capture this view, so the subscriptions must not outlive it.
    _subscriptions.clear();
}

// Gives the origin when the cell has no view. The lines take the result as their own anchored
// position, so cells and lines have to share one coordinate space.
Vector2 HintLineUIView::PositionOf(CellId id) const {
    const RectTransform* cell = _services.FindCellView ? _services.FindCellView(id) : nullptr;
    return cell ? cell->anchoredPosition() : Vector2{0, 0};
}

HintLineView* HintLineUIView::MakeLine() const {
    HintLineView* lineTemplate = _lineTemplate.Get();
    GameObject* copy = Object::Instantiate(lineTemplate->gameObject(), _parent);
    auto* line = copy->GetComponent<HintLineView>();
    line->SetFaded(false, false);
    // Stays off until its growing tween starts, so nothing shows during the delay.
    copy->SetActive(false);
    return line;
}

Sequence HintLineUIView::NewSequence(float delay) {
    // Killed without completing: only one sequence runs.
    if (_sequence) {
        // The old sequence's completion handler does not run, so the caller has to set the state
        // itself. A fade cut short here leaves its lines active at a partial alpha.
        _sequence->Kill(false);
    }
    Sequence sequence = Tweens::NewSequence();
    sequence.SetDelay(delay);
    sequence.SetLink(gameObject());
    _sequence = sequence;
    return sequence;
}

std::vector<HintLineView*> HintLineUIView::ActiveLines() const {
    std::vector<HintLineView*> lines;
    for (const auto* handle : {&_lineA, &_lineB}) {
        if (HintLineView* line = handle->Get(); line && line->gameObject()->activeSelf()) {
            lines.push_back(line);
        }
    }
    return lines;
}

void HintLineUIView::TryToShowLines(CellId a, CellId b, float delay) {
    // A hint of a cell the board does not have draws nothing and must not
    // fail the sender of the signal.
    try {
        ShowLines(a, b, delay);
    } catch (const std::exception& error) {
        Report(*_services.Crashlytics, error);
        // ShowLines ignores a pair that is already active, so the failed pair is cleared to let
        // the same hint be tried again.
        _active = Empty;
        _state = State::Hidden;
    }
}

void HintLineUIView::ShowLines(CellId a, CellId b, float delay) {
    if (_active == Pair{a, b}) {
        if (_state == State::AboutToHide) {
            // Enough to cancel the hide: the waiting routine finds another state after its frame
            // and leaves the lines alone.
            _state = State::Appearing;
        } else if (_state == State::Disappearing) {
            _state = State::Appearing;
            Sequence sequence = NewSequence(0);
            // The lines of an unfinished fade-out are still active, so they brighten from their
            // present alpha without growing again.
            for (HintLineView* line : ActiveLines()) {
                JoinFadeIn(sequence, line);
            }
            sequence.OnComplete([this] { _state = State::Shown; });
        }
        return;
    }
    _active = {a, b};
    _state = State::Appearing;

    const std::shared_ptr<Gameplay::BoardModel> model = _services.GameModel->Model();
    if (!model) {
        throw Base::InvalidOperationException("No board for the hint lines.");
    }
    Gameplay::CellPos posA = model->FindPos(model->FindCell(a));
    Gameplay::CellPos posB = model->FindPos(model->FindCell(b));
    // Puts the positions in reading order, row before column: (3, 1) and (2, 5) change places,
    // while (2, 1) and (2, 5) stay.
    if (std::tie(posB.Row, posB.Col) < std::tie(posA.Row, posA.Col)) {
        std::swap(posA, posB);
    }
    // Touching cells, diagonals included, get no line: (2, 3) and (3, 4) are 1 apart, while (2, 3)
    // and (2, 5) are 2 apart and go on.
    if (std::max(std::abs(posA.Row - posB.Row), std::abs(posA.Col - posB.Col)) < 2) {
        return;
    }
    bool rowToRow = false;
    try {
        rowToRow = model->GetMatchInfo(posA, posB).GetMatchType() == Gameplay::MatchType::RowToRow;
    } catch (const std::exception&) {
        // A pair the model gives no match info for is drawn as one straight line.
        rowToRow = false;
    }

    // Lines are made on first need and then reused; the second is made only once a row-to-row
    // match asks for it.
    if (!_lineB.Get()) {
        if (!_lineA.Get()) {
            _lineA = MakeLine();
        }
        if (rowToRow) {
            _lineB = MakeLine();
        }
    }

    Sequence sequence = NewSequence(delay + AnimationDelay);
    if (!rowToRow) {
        // The ends are passed as functions and asked again on every step, so the line follows
        // cells that move while it grows.
        AppendGrowingLine(
            sequence, _lineA.Get(), [this, a] { return PositionOf(a); }, [this, b] { return PositionOf(b); },
            false, false);
    } else {
        const float width = _parent->rect().width;
        // How far a line runs past the side of the parent. With a parent 360 wide and the screen's
        // right edge at 380, it is 20 plus the overlap; without the function it is the overlap
        // alone.
        float reach =
            (_services.ScreenRightInParent ? _services.ScreenRightInParent() : width) - width + ExtentOverlap;
        const bool faded = _services.IsTabletLandscape && _services.IsTabletLandscape();
        if (faded) {
            reach = std::min(reach, MaxExtentTablet);
        }
        AppendGrowingLine(
            sequence, _lineA.Get(), [this, a] { return PositionOf(a); },
            [this, a, width, reach] {
                return Vector2{width + reach, PositionOf(a).y};
            },
            false, faded);
        // Appended after the first line, so the hint reads as one stroke: out past the right side
        // at a's height, then in from the left to b. The ends that leave the board are the faded
        // ones.
        AppendGrowingLine(
            sequence, _lineB.Get(),
            [this, b, reach] {
                return Vector2{-reach, PositionOf(b).y};
            },
            [this, b] { return PositionOf(b); }, faded, false);
    }
    sequence.OnComplete([this] { _state = State::Shown; });
}

void HintLineUIView::UpdateLine(HintLineView& line, Vector2 start, Vector2 end, float t, bool) const {
    const float dx = end.x - start.x, dy = end.y - start.y;
    // Points that coincide give no direction, so the line keeps its last placement.
    if (dx * dx + dy * dy < 1e-10f) {
        return;
    }
    const float progress = std::clamp(t, 0.0f, 1.0f);
    const Vector2 middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
    // The centre moves half as far as the tip, which keeps the starting end fixed. From (0, 0) to
    // (100, 0) at t = 0.5 the centre is at 25 and the width is 50, covering 0 to 50.
    Place(line, {start.x + (middle.x - start.x) * progress, start.y + (middle.y - start.y) * progress},
          AngleOf(start, end), Length(start, end) * progress);
}

void HintLineUIView::AppendGrowingLine(Sequence& sequence, HintLineView* line, std::function<Vector2()> start,
                                       std::function<Vector2()> end, bool fadedLeft, bool fadedRight) {
    line->SetFaded(false, false);
    line->transform()->SetAsLastSibling();
    const Vector2 from = start();
    Place(*line, from, AngleOf(from, end()), 0);
    const Color color = _lineTemplate->Color();
    // The tween callbacks hold a handle and not the pointer, so they do nothing once the line is
    // destroyed.
    Handle<HintLineView> handle(line);
    Tween grow = Tweens::Value(0, 1, AnimationDuration, [this, handle, start, end, fadedRight](float t) {
        if (HintLineView* l = handle.Get()) {
            UpdateLine(*l, start(), end(), t, fadedRight);
        }
    });
    grow.SetEase(Ease::InOutCubic);
    grow.OnStart([handle, color, fadedLeft, fadedRight] {
        if (HintLineView* l = handle.Get()) {
            l->gameObject()->SetActive(true);
            // Restores the template's alpha, which an earlier fade-out may have left at or near
            // zero.
            l->SetColor(color);
            l->SetFaded(fadedLeft, fadedRight);
        }
    });
    sequence.Append(grow);
}

void HintLineUIView::JoinFadeIn(Sequence& sequence, HintLineView* line) const {
    const float target = _lineTemplate->Color().a;
    Engine::Image* image = line->Image();
    if (!image || target <= 0) {
        return;
    }
    // The time shrinks with the alpha still missing, so the speed is constant: from 0.4 to a
    // target of 1 it takes 60% of FadeInDuration. The check above keeps the division from a zero
    // target.
    const float seconds = (target - image->color().a) * FadeInDuration / target;
    sequence.Join(Tweens::Alpha(image, target, seconds).SetEase(Ease::InOutCubic));
}

void HintLineUIView::HideLinesAfterFrame() {
    if (!isActiveAndEnabled()) {
        return;
    }
    _state = State::AboutToHide;
    // Waits a frame so that an unhighlight followed at once by a highlight of the same pair does
    // not make the lines flicker.
    StartCoroutine(HideAfterFrame(this, [this] { HideLines(); }));
}

void HintLineUIView::HideLines() {
    _state = State::Disappearing;
    Sequence sequence = NewSequence(0);
    for (HintLineView* line : ActiveLines()) {
        Handle<HintLineView> handle(line);
        Tween fade = Tweens::Alpha(line->Image(), 0, FadeOutDuration);
        fade.SetEase(Ease::InOutCubic);
        fade.OnComplete([handle] {
            if (HintLineView* l = handle.Get()) {
                // Runs only when the fade completes; until then the line counts as active, and
                // ShowLines can fade it back in.
                l->gameObject()->SetActive(false);
            }
        });
        sequence.Join(fade);
    }
    sequence.OnComplete([this] {
        // The pair is kept until the fade has ended, as ShowLines needs it to recognise a repeated
        // hint and reverse the fade.
        _active = Empty;
        _state = State::Hidden;
    });
}

void HintLineUIView::UpdatePositions() {
    if (_active == Empty) {
        return;
    }
    try {
        const Vector2 a = PositionOf(_active.first);
        const Vector2 b = PositionOf(_active.second);
        HintLineView* lineA = _lineA.Get();
        HintLineView* lineB = _lineB.Get();
        if (lineA && lineB && lineB->gameObject()->activeSelf()) {
            RectTransform* rectA = lineA->gameObject()->rectTransform();
            RectTransform* rectB = lineB->gameObject()->rectTransform();
            // Only the height changes: removing rows moves cells vertically, and the x values
            // belong to the growth or to the ends beyond the board.
            rectA->SetAnchoredPosition({rectA->anchoredPosition().x, a.y});
            rectB->SetAnchoredPosition({rectB->anchoredPosition().x, b.y});
        } else if (lineA && lineA->gameObject()->activeSelf()) {
            // Set to full length between the cells' new positions; if the line is still growing,
            // the next tween step puts back its partial length.
            Place(*lineA, {(a.x + b.x) / 2, (a.y + b.y) / 2}, AngleOf(a, b), Length(a, b));
        }
    } catch (const std::exception& error) {
        Report(*_services.Crashlytics, error);
    }
}

void HintLineUIView::OnOrientationChanged() {
    if (!_services.UseBoosterAnimations || !_services.UseBoosterAnimations()) {
        return;
    }
    // Stops whatever runs, since its tweens were set up for the old layout.
    NewSequence(0);
    if (_state == State::Hidden) {
        return;
    }
    _state = State::Hidden;
    if (_active != Empty) {
        const Pair pair = _active;
        // Cleared first, or ShowLines would take the pair as already shown and return. The lines
        // then grow again from the new cell positions.
        _active = Empty;
        TryToShowLines(pair.first, pair.second, 0);
    }
}

} // namespace Corvane::Tallyrun::GameUi
