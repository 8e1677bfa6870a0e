/*
 * Plays a piece's planned move one step at a time, or brings it to its end at once. The running
 * step stays at the front of _steps; when its tween completes, Play's handler runs the end action
 * and OnStepCompleted pops the step and starts the next. ForceCompleteCurrentMove ends the running
 * tween and puts the remaining steps through DoForce, which sets end states without tweens.
 * _generation marks which list a completion belongs to, so a late one cannot advance another list.
 * Sliding within a shared cell uses a tween of its own and never touches the step list.
 */
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersScreenPlayer.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

using Engine::Ease;
using Kind = SnakesAndLaddersStepKind;

// The board pieces' portal and disappearing curve.
std::shared_ptr<const Engine::EaseCurve> PieceCurve() {
    return AnimationCurveExt::Default();
}

// Width and depth go back to 1, which matters after a portal has shrunk the body to 0 on all axes.
Engine::Vector3 Stretched(float y) {
    return {1, y, 1};
}

} // namespace

// Lists the piece's object references and its identity; the step list, the callbacks and the
// running tweens are not part of the description.
void SnakesAndLaddersScreenPlayer::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenPlayer>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenPlayer::_root)
        .Reference(&SnakesAndLaddersScreenPlayer::_animationRoot)
        .Reference(&SnakesAndLaddersScreenPlayer::_chunkRoot)
        .Reference(&SnakesAndLaddersScreenPlayer::_canvasGroup)
        .Field(&SnakesAndLaddersScreenPlayer::IsUser)
        .Field(&SnakesAndLaddersScreenPlayer::Id);
}

// Replaces the whole list and both callbacks. The new generation is set before Run, so a
// completion left over from the earlier list is ignored instead of popping a step of this one. An
// empty list starts nothing and calls neither callback.
void SnakesAndLaddersScreenPlayer::SetMoveSequence(std::vector<SnakesAndLaddersStepPlan> steps,
                                                   std::function<void()> onPreDone,
                                                   std::function<void()> onDone) {
    _steps.assign(steps.begin(), steps.end());
    _onPreDone = std::move(onPreDone);
    _onDone = std::move(onDone);
    ++_generation;
    Run();
}

void SnakesAndLaddersScreenPlayer::Run() {
    if (!_steps.empty()) {
        Do(_steps.front());
    }
}

void SnakesAndLaddersScreenPlayer::OnStepCompleted(std::uint32_t generation) {
    // A step's callback may have started another move or forced this one.
    if (_isForceComplete || generation != _generation || _steps.empty()) {
        return;
    }
    _steps.pop_front();
    Run();
}

void SnakesAndLaddersScreenPlayer::ForceCompleteCurrentMove() {
    if (_steps.empty()) {
        return;
    }
    // Both are set before the kill: completing the tween still runs its end action, but
    // OnStepCompleted then returns early, so the next step does not start animating and the pop
    // below is the only one.
    _isForceComplete = true;
    ++_generation;
    const Kind running = _steps.front().Kind;
    if (_running.IsActive()) {
        // A wait just stops; an animation ends with its end actions.
        if (running == Kind::Delay) {
            _runningEnd = {};
        }
        _running.Kill(running != Kind::Delay);
    }
    _running = {};
    _runningEnd = {};
    _steps.pop_front();
    while (!_steps.empty()) {
        // Copied and popped before it runs, because a callback called from DoForce may assign a
        // new list and end a reference into the old one.
        const SnakesAndLaddersStepPlan step = _steps.front();
        _steps.pop_front();
        DoForce(step);
    }
    _isForceComplete = false;
}

// Every tweened step goes through here, which makes this the one place where the list moves on
// after an animation. `onEnd` is for work that must also happen when the step is forced to its
// end.
void SnakesAndLaddersScreenPlayer::Play(Engine::Tween tween, std::function<void()> onEnd) {
    _running = tween;
    _runningEnd = std::move(onEnd);
    _running.SetLink(gameObject());
    _running.OnComplete([this, generation = _generation] {
        // The members are emptied before the end action is called, so it runs once and finds no
        // step marked as running.
        _running = {};
        if (auto end = std::exchange(_runningEnd, {})) {
            end();
        }
        OnStepCompleted(generation);
    });
}

// Anything a step changes besides its tweens has to happen at its start or in its end action: a
// force during the step completes the tween but does not pass this step to DoForce.
void SnakesAndLaddersScreenPlayer::Do(const SnakesAndLaddersStepPlan& step) {
    Engine::RectTransform* root = _root.Get();
    Engine::RectTransform* body = _animationRoot.Get();
    if (!_board || !root || !body) {
        return;
    }
    const std::uint32_t c = step.Cell;
    // Kept from before the step runs, since a PreDone or Done callback may start another move; the
    // old number then stops OnStepCompleted from popping the new list.
    const std::uint32_t generation = _generation;
    const Engine::Vector3 scale = body->localScale();
    switch (step.Kind) {
    case Kind::Up:
    case Kind::UpJump: {
        const bool jump = step.Kind == Kind::UpJump;
        const float seconds = jump ? 0.3f : 0.12f;
        // Only a hop onto a new line scrolls the board during the walk, and only for the user. The
        // scroll lasts as long as the hop, and cell 6 asks for block 5.
        if (jump && IsUser) {
            SetSelection(Position, false, true);
            _board->Focus({.BlockIndex = c - 1, .Duration = 0.3f, .Ease = SnakesAndLaddersFocusEase::InSine});
        }
        _board->UnregisterPlayerPosition(*this, true);
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence
            .Append(
                Engine::Tweens::AnchoredPosition(root, _board->LiftedPoint(c), seconds).SetEase(Ease::InSine))
            .Join(Engine::Tweens::LocalScale(body, {scale.x, jump ? 1.15f : 1.1f, scale.z}, seconds)
                      .SetEase(Ease::InSine));
        if (jump) {
            // Half of the 0.3 s hop, so the piece turns round in mid-air on its way to the next
            // line.
            sequence.InsertCallback(0.15f, [this] { ChangeDirection(); });
            Play(sequence);
        } else {
            // The cell left behind loses its highlight once the hop is over: Up to cell 5 clears
            // cell 4.
            Play(sequence, [this, c] { SetSelection(c - 1, false, true); });
        }
        return;
    }
    case Kind::Down:
        DoLanding(step, 0.12f, 0.9f);
        return;
    case Kind::DownJump:
        DoLanding(step, 0.3f, 0.8f);
        return;
    case Kind::Release:
        Play(Engine::Tweens::LocalScale(body, 1, 0.2f).SetEase(Ease::OutSine));
        return;
    case Kind::Delay:
        Play(Engine::Tweens::DelayedCall(
            step.Seconds, [] {}, true));
        return;
    case Kind::PortalInStart:
        SetAlpha(0.5f);
        Play(Engine::Tweens::LocalScale(body, {scale.x, 1.15f, scale.z}, 0.12f));
        return;
    case Kind::PortalInFinish: {
        if (IsUser) {
            SetSelection(c - 1, false, true);
            _board->SoundMover(SnakesAndLaddersMoverType::Portal, 0);
        }
        // Only the height is animated, as the walk has already brought the piece over this cell.
        // It ends at scale 0 and, with a canvas group, alpha 0; PortalOut brings both back.
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence
            .Append(
                Engine::Tweens::AnchoredPositionY(root, _board->FloorPoint(c).y, 0.3f).SetEase(PieceCurve()))
            .Join(Engine::Tweens::LocalScale(body, 0, 0.3f).SetEase(PieceCurve()));
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
            sequence.Join(Engine::Tweens::Alpha(group, 0, 0.3f).SetEase(PieceCurve()));
        }
        Play(sequence);
        return;
    }
    case Kind::PortalOut:
        DoPortalOut(c);
        return;
    case Kind::Rope: {
        if (IsUser) {
            _board->SoundMover(SnakesAndLaddersMoverType::Rope, 0);
        }
        const bool evenLine = _board->IsEvenLine(c);
        // The slide ends half the piece's height above the cell's top point and registers nothing;
        // the DownJump planned after it does the landing. The piece turns only when the slide is
        // over.
        const Engine::Vector2 top = _board->TopPoint(c) + Engine::Vector2{0, root->rect().height / 2};
        Play(Engine::Tweens::AnchoredPosition(root, top, 0.4f).SetEase(Ease::Linear),
             [this, evenLine] { SetDirection(evenLine); });
        return;
    }
    case Kind::Disappear: {
        Engine::Sequence sequence = Engine::Tweens::NewSequence();
        sequence.Append(Engine::Tweens::LocalScale(body, 0, 0.3f).SetEase(PieceCurve()).SetDelay(0.3f));
        if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
            sequence.Join(Engine::Tweens::Alpha(group, 0, 0.3f).SetEase(PieceCurve()));
        }
        // The board is told in the end action, so the piece is given up only after it has shrunk,
        // or at once when the move is forced.
        Play(sequence, [this] { _board->DestroyFinishedPlayer(*this); });
        return;
    }
    case Kind::Action:
    case Kind::PreDone:
    case Kind::Done:
        // These steps take no time: they share DoForce's code and move on in the same call. A
        // scroll started by an Action therefore runs alongside the steps that follow it.
        DoForce(step);
        OnStepCompleted(generation);
        return;
    }
}

// Registration and highlight come at the start of the fall, so a landing forced halfway has
// already made them. Only the step sound waits for the touchdown. The finish landing skips
// registration but is still highlighted and heard.
void SnakesAndLaddersScreenPlayer::DoLanding(const SnakesAndLaddersStepPlan& step, float seconds,
                                             float squash) {
    if (step.WithRegistration) {
        _board->RegisterPlayerPosition(*this, step.Cell, true);
    }
    SetSelection(step.Cell, true, true);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence
        .Append(Engine::Tweens::AnchoredPosition(_root.Get(), _board->FloorPoint(step.Cell), seconds)
                    .SetEase(Ease::OutSine))
        .Join(Engine::Tweens::LocalScale(_animationRoot.Get(), Stretched(squash), seconds)
                  .SetEase(Ease::OutSine));
    Play(sequence, [this] {
        if (IsUser) {
            _board->SoundStep();
        }
    });
}

void SnakesAndLaddersScreenPlayer::DoPortalOut(std::uint32_t cell) {
    // The piece is moved to the exit and turned before the tween starts, while PortalInFinish
    // still has it shrunk to nothing, so neither change is seen.
    _root->SetAnchoredPosition(_board->TopPoint(cell));
    SetDirection(_board->IsEvenLine(cell));
    if (IsUser) {
        _board->SoundMover(SnakesAndLaddersMoverType::Portal, 1);
        SetSelection(cell, true, true);
    }
    _board->RegisterPlayerPosition(*this, cell, true);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence
        .Append(Engine::Tweens::AnchoredPosition(_root.Get(), _board->FloorPoint(cell), 0.4f)
                    .SetEase(PieceCurve()))
        .Join(Engine::Tweens::LocalScale(_animationRoot.Get(), Stretched(0.8f), 0.4f).SetEase(PieceCurve()));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        sequence.Join(Engine::Tweens::Alpha(group, 1, 0.4f).SetEase(PieceCurve()));
    }
    if (IsUser) {
        sequence.AppendCallback([this] { _board->SoundStep(); });
    }
    Play(sequence);
}

// Sets the state each step would have ended in, without step or mover sounds. The scales match the
// targets in Do, such as 1.1 for Up and 0.8 for DownJump; change both together, or a forced move
// ends in a different pose from a played one.
void SnakesAndLaddersScreenPlayer::DoForce(const SnakesAndLaddersStepPlan& step) {
    Engine::RectTransform* root = _root.Get();
    if (!_board || !root) {
        return;
    }
    const std::uint32_t c = step.Cell;
    switch (step.Kind) {
    case Kind::Up:
        _board->UnregisterPlayerPosition(*this, false);
        root->SetAnchoredPosition(_board->LiftedPoint(c));
        SetAnimationScale(Stretched(1.1f));
        SetSelection(c - 1, false, false);
        return;
    case Kind::UpJump:
        SetSelection(Position, false, false);
        _board->UnregisterPlayerPosition(*this, false);
        root->SetAnchoredPosition(_board->LiftedPoint(c));
        SetAnimationScale(Stretched(1.15f));
        ChangeDirection();
        return;
    case Kind::Down:
    case Kind::DownJump:
        if (step.WithRegistration) {
            _board->RegisterPlayerPosition(*this, c, false);
        }
        SetSelection(c, true, false);
        root->SetAnchoredPosition(_board->FloorPoint(c));
        SetAnimationScale(Stretched(step.Kind == Kind::Down ? 0.9f : 0.8f));
        return;
    case Kind::Release:
        SetAnimationScale({1, 1, 1});
        return;
    case Kind::Delay:
        return;
    case Kind::Action:
        if (step.Focus) {
            _board->Focus(*step.Focus);
            if (step.Focus->DeselectCell != 0) {
                // Do also comes here for an Action, so the highlight fades in normal play and
                // switches at once only during a force.
                SetSelection(step.Focus->DeselectCell, false, !_isForceComplete);
            }
        }
        return;
    case Kind::PreDone:
        InvokeMovePreDone();
        return;
    case Kind::Done:
        InvokeMoveDone();
        return;
    case Kind::Disappear:
        _board->DestroyFinishedPlayer(*this);
        return;
    case Kind::PortalInStart:
        SetAlpha(0.5f);
        if (Engine::RectTransform* body = _animationRoot.Get()) {
            const Engine::Vector3 scale = body->localScale();
            body->SetLocalScale({scale.x, 1.15f, scale.z});
        }
        return;
    case Kind::PortalInFinish:
        SetSelection(c - 1, false, false);
        root->SetAnchoredPosition({root->anchoredPosition().x, _board->FloorPoint(c).y});
        SetAnimationScale({0, 0, 0});
        SetAlpha(0);
        return;
    case Kind::PortalOut:
        SetSelection(c, true, false);
        SetDirection(_board->IsEvenLine(c));
        _board->RegisterPlayerPosition(*this, c, false);
        root->SetAnchoredPosition(_board->FloorPoint(c));
        SetAnimationScale(Stretched(0.8f));
        SetAlpha(1);
        return;
    case Kind::Rope:
        root->SetAnchoredPosition(_board->TopPoint(c) + Engine::Vector2{0, root->rect().height / 2});
        SetDirection(_board->IsEvenLine(c));
        return;
    }
}

void SnakesAndLaddersScreenPlayer::InvokeMovePreDone() {
    // Taken out of the member before the call, so it runs at most once and a callback that starts
    // a new move does not have its new callbacks wiped afterwards.
    if (auto callback = std::exchange(_onPreDone, {})) {
        callback();
    }
}

void SnakesAndLaddersScreenPlayer::InvokeMoveDone() {
    if (auto callback = std::exchange(_onDone, {})) {
        callback();
    }
}

void SnakesAndLaddersScreenPlayer::SetSelection(std::uint32_t cell, bool selected, bool animated) {
    // Opponents never touch the highlight, so callers need not check. Cell 0 is skipped because a
    // hop onto cell 1 asks to clear cell 0, which is not a block.
    if (IsUser && cell != 0) {
        _board->SetSelection(cell, selected, animated);
    }
}

void SnakesAndLaddersScreenPlayer::SetAnimationScale(Engine::Vector3 scale) {
    if (Engine::RectTransform* body = _animationRoot.Get()) {
        body->SetLocalScale(scale);
    }
}

void SnakesAndLaddersScreenPlayer::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

// Sets the facing from the line alone, whatever it was before: the sign is removed first, so
// repeated calls give the same result. Even lines get a negative x scale.
void SnakesAndLaddersScreenPlayer::SetDirection(bool isEvenLine) {
    if (Engine::RectTransform* root = _root.Get()) {
        const Engine::Vector3 scale = root->localScale();
        const float x = scale.x < 0 ? -scale.x : scale.x;
        root->SetLocalScale({isEvenLine ? -x : x, scale.y, scale.z});
    }
}

// Flips whatever facing is there, so a second call undoes the first; it has to run once for each
// jump onto a new line.
void SnakesAndLaddersScreenPlayer::ChangeDirection() {
    if (Engine::RectTransform* root = _root.Get()) {
        const Engine::Vector3 scale = root->localScale();
        root->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

// Moves the chunk inside the piece, not the root that the steps move, so both can run at once. The
// earlier slide is killed first, even for an instant placement, or it would keep pulling the chunk
// to its old target.
void SnakesAndLaddersScreenPlayer::ChunkMove(Engine::Vector2 position, float scale, bool animated) {
    _sequenceChunk.Kill();
    _sequenceChunk = {};
    Engine::RectTransform* chunk = _chunkRoot.Get();
    if (!chunk) {
        return;
    }
    if (!animated) {
        chunk->SetAnchoredPosition(position);
        chunk->SetLocalScale({scale, scale, scale});
        return;
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::AnchoredPosition(chunk, position, 0.12f).SetEase(Ease::InSine))
        .Join(Engine::Tweens::LocalScale(chunk, scale, 0.12f).SetEase(Ease::InSine));
    sequence.SetLink(gameObject());
    sequence.OnComplete([this] { _sequenceChunk = {}; });
    _sequenceChunk = sequence;
}

void SnakesAndLaddersScreenPlayer::OnDestroy() {
    // Where it stands: no end action, no callback.
    _steps.clear();
    // The generation, the end action and the list are reset before the kill, so a completion
    // during teardown would find nothing to run.
    ++_generation;
    _runningEnd = {};
    _running.Kill();
    _sequenceChunk.Kill();
    _onPreDone = {};
    _onDone = {};
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
