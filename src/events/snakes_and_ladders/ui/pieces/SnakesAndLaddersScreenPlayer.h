#pragma once

// A piece on the event screen's board and the move it plays, step by step,
// from the plan of SnakesAndLaddersMoveSteps.

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "events/snakes_and_ladders/ui/pieces/SnakesAndLaddersMoveSteps.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace Corvane::Engine {
class CanvasGroup;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenPlayer;

// What a piece's steps ask of the board around it. Cells are 1-based; a cell
// outside the board answers (0, 0) and an odd line. Main thread.
class ISnakesAndLaddersPiecesBoard {
public:
    virtual ~ISnakesAndLaddersPiecesBoard() = default;
    // Where pieces stand on `cell`, 24 board units above that, and the top of
    // its line, where portal exits and rope ends are drawn.
    virtual Engine::Vector2 FloorPoint(std::uint32_t cell) const = 0;
    virtual Engine::Vector2 LiftedPoint(std::uint32_t cell) const = 0;
    virtual Engine::Vector2 TopPoint(std::uint32_t cell) const = 0;
    virtual bool IsEvenLine(std::uint32_t cell) const = 0;
    // The user's cell highlight.
    virtual void SetSelection(std::uint32_t cell, bool selected, bool animated) = 0;
    virtual void RegisterPlayerPosition(SnakesAndLaddersScreenPlayer& player, std::uint32_t cell,
                                        bool animated) = 0;
    virtual void UnregisterPlayerPosition(SnakesAndLaddersScreenPlayer& player, bool animated) = 0;
    // A piece that reached the last cell leaves the board; it may still run
    // its own remaining steps in the same call.
    virtual void DestroyFinishedPlayer(SnakesAndLaddersScreenPlayer& player) = 0;
    virtual void Focus(const SnakesAndLaddersFocusPlan& focus) = 0;
    virtual void SoundStep() = 0;
    virtual void SoundMover(SnakesAndLaddersMoverType type, int part) = 0;
};

// A piece: `_root` moves (its horizontal scale's sign is its facing),
// `_animationRoot` squashes and stretches, `_chunkRoot` is offset and scaled
// while pieces share a cell, `_canvasGroup` fades it. Opponents' steps never
// touch the highlight, the scroll or the sounds. Destroying the piece stops
// its step where it stands and calls none of its callbacks.
class SnakesAndLaddersScreenPlayer final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenPlayer>& d);

    Engine::Handle<Engine::RectTransform> _root;
    Engine::Handle<Engine::RectTransform> _animationRoot;
    Engine::Handle<Engine::RectTransform> _chunkRoot;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;

    bool IsUser = false;
    // 0 for the user's piece, else the opponent's id.
    std::uint32_t Id = 0;
    // The cell the piece is registered on; 0 while lifted.
    std::uint32_t Position = 0;

    // The board the steps act on; it outlives the piece.
    void Initialize(ISnakesAndLaddersPiecesBoard& board) { _board = &board; }

    // Plays `steps` from the first; a PreDone step calls `onPreDone`, a Done
    // step `onDone`, each at most once.
    void SetMoveSequence(std::vector<SnakesAndLaddersStepPlan> steps, std::function<void()> onPreDone,
                         std::function<void()> onDone);
    // Puts the piece at once where its move would end: the running step's
    // animation completes, every later step takes its end state, and the
    // pending callbacks fire, pre-done first. Nothing when idle.
    void ForceCompleteCurrentMove();
    bool IsMoving() const { return !_steps.empty(); }

    void SetDirection(bool isEvenLine);
    void ChangeDirection();
    // The shared-cell place: at once, or in 0.12 s.
    void ChunkMove(Engine::Vector2 position, float scale, bool animated);

protected:
    void OnDestroy() override;

private:
    void Run();
    // Ignored unless `generation` is still the move's (a callback may have
    // started another move or forced this one).
    void OnStepCompleted(std::uint32_t generation);
    void Do(const SnakesAndLaddersStepPlan& step);
    void DoForce(const SnakesAndLaddersStepPlan& step);
    void DoLanding(const SnakesAndLaddersStepPlan& step, float seconds, float squash);
    void DoPortalOut(std::uint32_t cell);
    void InvokeMovePreDone();
    void InvokeMoveDone();
    void SetAnimationScale(Engine::Vector3 scale);
    void SetAlpha(float alpha);
    void SetSelection(std::uint32_t cell, bool selected, bool animated);
    // The running step's animation ends with its end actions, then the next step.
    void Play(Engine::Tween tween, std::function<void()> onEnd = {});

    ISnakesAndLaddersPiecesBoard* _board = nullptr;
    std::deque<SnakesAndLaddersStepPlan> _steps;
    bool _isForceComplete = false;
    std::uint32_t _generation = 0;
    Engine::Tween _running;
    std::function<void()> _runningEnd;
    Engine::Tween _sequenceChunk;
    std::function<void()> _onPreDone, _onDone;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
