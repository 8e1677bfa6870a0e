/*
 * Drives two pointing hands, each with its own tween sequence, so that starting or stopping one
 * leaves the other's animation running. A show call kills that hand's old sequence, places the
 * hand and starts a new one through the shared pulse; the add and hammer hands also put up a
 * tooltip. What was asked last is remembered in one record, which both stop calls clear. A screen
 * turn copies that record, stops both hands and replays the copy two frames later.
 */
#include "game_ui/window/GameWindowHandAnimations.h"

#include "core/api/ILocalizationController.h"
#include "economy/boosters/IBoosterViewController.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/RectTransform.h"
#include "engine/RoutineDelays.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "session/api/IBoardView.h"
#include "session/api/IBoardViewController.h"

namespace Corvane::Tallyrun::GameUi {

// Lists the pointers to scene objects that a copy has to carry. The hint button, the routine host,
// the tooltip state and the running sequences are not part of the list.
void GameWindowHandAnimations::DescribeCopy(Engine::CopyDescription<GameWindowHandAnimations>& d) {
    d.Base<WindowContentPage>()
        .Reference(&GameWindowHandAnimations::_hand)
        .Reference(&GameWindowHandAnimations::_hand2)
        .Reference(&GameWindowHandAnimations::_board)
        .Reference(&GameWindowHandAnimations::_hint)
        .Reference(&GameWindowHandAnimations::_add)
        .Reference(&GameWindowHandAnimations::_hammer)
        .Reference(&GameWindowHandAnimations::_tooltip)
        .Reference(&GameWindowHandAnimations::_tooltipText);
}

namespace {

// Wait before the first hand grows, at the hint button and at a cell alike; the second hand's wait
// comes from its caller.
constexpr float FirstHandWait = 0.5f;
constexpr float GrowTime = 0.2f;
constexpr float HoldTime = 0.4f;
constexpr float PulseTime = 0.4f;
constexpr float PulseScale = 0.85f;
// The pulse is long but finite: 1000 one-way legs of 0.4 s run for about 400 s. An even count ends
// the yoyo back at full height.
constexpr int PulseLoops = 1000;
// Far right of any screen: where a cell hand waits while its cell is
// scrolled out of the board area.
constexpr float OffScreenX = 3000;

// Turns the picture over by rotation, not by a negative scale, because the pulse animates the
// scale and would overwrite it.
void Mirror(Engine::Transform* hand, bool mirrored) {
    hand->SetLocalEulerAngles({0, mirrored ? 180.0f : 0.0f, 0});
}

} // namespace

void GameWindowHandAnimations::SetHands(Engine::RectTransform* hand, Engine::RectTransform* hand2,
                                        Engine::RectTransform* board) {
    _hand = hand;
    _hand2 = hand2;
    _board = board;
}

void GameWindowHandAnimations::SetTooltip(Engine::GameObject* tooltip, Engine::TextComponent* text) {
    _tooltip = tooltip;
    _tooltipText = text;
}

void GameWindowHandAnimations::SetBoosterController(Engine::Transform* hint, Engine::Transform* add) {
    _hint = hint;
    _add = add;
}

// Builds the shared animation: wait, grow from nothing with an overshoot, hold, then squeeze the
// height between 1 and 0.85. The width stays at horizontalScale throughout, so -1 gives a mirrored
// hand. The caller must kill the hand's earlier sequence first, or two would drive the same scale.
Engine::Sequence GameWindowHandAnimations::Pulse(Engine::RectTransform* hand, float wait,
                                                 float horizontalScale) {
    hand->gameObject()->SetActive(true);
    // The object is already active during the wait, so zero scale is what keeps the hand unseen
    // until it grows.
    hand->SetLocalScale({0, 0, 0});
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(wait);
    sequence.Append(Engine::Tweens::LocalScale(hand, Engine::Vector3{horizontalScale, 1, 1}, GrowTime)
                        .SetEase(Engine::Ease::OutBack));
    sequence.AppendInterval(HoldTime);
    sequence.Append(
        Engine::Tweens::LocalScale(hand, Engine::Vector3{horizontalScale, PulseScale, 1}, PulseTime)
            .SetLoops(PulseLoops, Engine::LoopType::Yoyo));
    // Ties the sequence to the hand's object, so that it does not go on animating a destroyed
    // hand.
    sequence.SetLink(hand->gameObject());
    return sequence;
}

// An empty key changes nothing, so a tooltip that is already up stays up.
void GameWindowHandAnimations::ShowTooltip(const std::string& key) {
    if (key.empty()) {
        return;
    }
    _tooltipKey = key;
    _tooltipShown = true;
    // The hint button's own tooltip takes precedence; the plain tooltip object is left untouched
    // in that case.
    if (_hintButton) {
        _hintButton->ShowToolTip(key, true, 0);
        return;
    }
    if (_tooltipText) {
        _tooltipText->SetText(Localization->GetValueByKey(key));
    }
    if (_tooltip) {
        _tooltip->SetActive(true);
    }
}

// Hides both possible places without asking which one was used, since the hint button may have
// been set after the tooltip came up.
void GameWindowHandAnimations::HideTooltip() {
    _tooltipKey.clear();
    _tooltipShown = false;
    if (_hintButton) {
        _hintButton->HideToolTip(true);
    }
    if (_tooltip) {
        _tooltip->SetActive(false);
    }
}

bool GameWindowHandAnimations::IsTooltipShown() const {
    return _tooltipShown;
}

void GameWindowHandAnimations::ShowHandAtHintButton() {
    if (!_hand) {
        return;
    }
    _sequence.Kill();
    Mirror(_hand, IsNeedRotateHintHand);
    _sequence = Pulse(_hand, FirstHandWait, 1);
    // The hand is not a child of the button, so its position is copied on each update to follow
    // the button when the layout moves it.
    _sequence.OnUpdate([this] {
        if (_hint && _hand)
            _hand->SetPosition(_hint->position());
    });
    if (_hint) {
        _hand->SetPosition(_hint->position());
    }
    _current = {State::Hint, {}, {}, nullptr};
}

// Without a second hand this returns before the tooltip, so neither appears.
void GameWindowHandAnimations::ShowHandAtAddButton(const std::string& tooltipKey, float delay) {
    if (!_hand2) {
        return;
    }
    ShowTooltip(tooltipKey);
    _sequence2.Kill();
    Mirror(_hand2, IsNeedRotateAddHand);
    if (_add) {
        _hand2->SetPosition(_add->position());
        // As a child of the button the hand moves with it and needs no update callback. This comes
        // before the pulse because reparenting with the world position kept can change the local
        // scale, which the pulse then sets afresh.
        _hand2->SetParent(_add, true);
    }
    _sequence2 = Pulse(_hand2, delay, 1);
    _current = {State::Add, tooltipKey, {}, nullptr};
}

void GameWindowHandAnimations::ShowHandAtHammerButton(const std::string& tooltipKey, float delay) {
    if (!_hand2) {
        return;
    }
    ShowTooltip(tooltipKey);
    _sequence2.Kill();
    Mirror(_hand2, false);
    if (_hammer) {
        _hand2->SetPosition(_hammer->position());
    }
    _sequence2 = Pulse(_hand2, delay, 1);
    _current = {State::Hammer, tooltipKey, {}, nullptr};
}

// Puts the first hand on the cell while the cell lies inside the board area, and far to the right
// otherwise. Runs on each update of the cell sequence, so the hand comes back when the cell is
// scrolled into view again. The caller must have checked that the first hand exists.
void GameWindowHandAnimations::PlaceCellHand(Gameplay::CellId cell, const IBoardViewController* board) {
    const IBoardView* view = board ? board->View() : nullptr;
    Engine::Transform* cellView = view ? view->FindCellView(cell) : nullptr;
    auto* parent = dynamic_cast<Engine::RectTransform*>(_hand->parent());
    // Local points are measured from the parent's pivot, the anchored position from its bottom
    // left corner. Adding half the size converts one to the other for a centred pivot: in a 400 by
    // 800 parent, a cell at (-100, 50) gives (100, 450).
    const Engine::Vector2 half = parent ? parent->rect().size() * 0.5f : Engine::Vector2{};
    bool inside = false;
    if (cellView && _board) {
        const Engine::Vector3 local = _board->InverseTransformPoint(cellView->position());
        inside = _board->rect().Contains({local.x, local.y});
    }
    if (inside && parent) {
        const Engine::Vector3 local = parent->InverseTransformPoint(cellView->position());
        _hand->SetAnchoredPosition(Engine::Vector2{local.x, local.y} + half);
    } else {
        _hand->SetAnchoredPosition({OffScreenX + half.x, half.y});
    }
}

void GameWindowHandAnimations::ShowHandsAtCell(Gameplay::CellId cell,
                                               std::shared_ptr<const IBoardViewController> board) {
    if (!_hand) {
        return;
    }
    _sequence.Kill();
    Mirror(_hand, false);
    const IBoardView* view = board ? board->View() : nullptr;
    // A cell in the first column has the hand turned towards the board.
    float horizontal = 1;
    if (view) {
        if (Engine::Transform* cellView = view->FindCellView(cell); cellView && _board) {
            const Engine::Vector3 local = _board->InverseTransformPoint(cellView->position());
            // Compares the distance from the board's left edge with a ninth of its width. On a
            // board 360 wide the limit is 40: a cell 20 from the edge gives -1, one 60 away gives
            // 1. The side is chosen once here and is not updated while scrolling.
            horizontal = local.x - _board->rect().x < _board->rect().width / 9 ? -1.0f : 1.0f;
        }
    }
    _sequence = Pulse(_hand, FirstHandWait, horizontal);
    const IBoardViewController* raw = board.get();
    _sequence.OnUpdate([this, cell, raw] {
        if (_hand)
            PlaceCellHand(cell, raw);
    });
    PlaceCellHand(cell, raw);
    _current = {State::Cell, {}, cell, std::move(board)};
}

void GameWindowHandAnimations::StopFirstHandAnimation() {
    _sequence.Kill();
    if (_hand) {
        Engine::Tweens::KillTarget(_hand);
        _hand->SetLocalScale({0, 0, 0});
        _hand->gameObject()->SetActive(false);
    }
    _current = {};
}

void GameWindowHandAnimations::StopSecondHandAnimation() {
    _sequence2.Kill();
    if (_hand2) {
        Engine::Tweens::KillTarget(_hand2);
        _hand2->SetLocalScale({0, 0, 0});
        _hand2->gameObject()->SetActive(false);
        // Takes the hand back from the add button, which may have become its parent; for the
        // hammer hand the parent is already this one.
        _hand2->SetParent(transform(), true);
    }
    _current = {};
}

void GameWindowHandAnimations::StopHandAnimations() {
    StopFirstHandAnimation();
    StopSecondHandAnimation();
    HideTooltip();
}

// The second hand returns with no delay and its tooltip is shown anew, while the first hand waits
// its usual half second again.
void GameWindowHandAnimations::ShowAgain(const Shown& shown) {
    switch (shown.Kind) {
    case State::Hint:
        ShowHandAtHintButton();
        break;
    case State::Add:
        ShowHandAtAddButton(shown.TooltipKey, 0);
        break;
    case State::Hammer:
        ShowHandAtHammerButton(shown.TooltipKey, 0);
        break;
    case State::Cell:
        ShowHandsAtCell(shown.Cell, shown.Board);
        break;
    case State::None:
        break;
    }
}

void GameWindowHandAnimations::OnOrientationChanged() {
    // Copied before the stops, since each of them resets the record.
    const Shown remembered = _current;
    StopFirstHandAnimation();
    StopSecondHandAnimation();
    // The page may be destroyed within the two frames, so the routine holds a handle and does
    // nothing once it yields null.
    Engine::Handle<GameWindowHandAnimations> self(this);
    _routines->StartCor(Engine::RoutineDelays::AfterFrames(2, [self, remembered] {
        if (GameWindowHandAnimations* hands = self.Get())
            hands->ShowAgain(remembered);
    }));
}

// The update callbacks capture this object, so the sequences are killed before the base class
// tears the page down.
void GameWindowHandAnimations::OnDestroy() {
    _sequence.Kill();
    _sequence2.Kill();
    if (_hand)
        Engine::Tweens::KillTarget(_hand);
    if (_hand2)
        Engine::Tweens::KillTarget(_hand2);
    WindowContentPage::OnDestroy();
}

} // namespace Corvane::Tallyrun::GameUi
