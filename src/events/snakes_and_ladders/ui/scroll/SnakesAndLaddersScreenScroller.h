#pragma once

#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class ScrollRect;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Brings a floor of the board into view with one tween: the scroll view's
// vertical normalised position on a board taller than the view, the content
// back to anchored Y 0 on one that is not. A new request kills the running
// focus without its end action, so only the latest request's end runs, and
// two tweens never fight over the position. Destroying the scroller drops
// its tween and end action. Main thread.
class SnakesAndLaddersScreenScroller {
public:
    explicit SnakesAndLaddersScreenScroller(Engine::ScrollRect* scrollRect);
    SnakesAndLaddersScreenScroller(const SnakesAndLaddersScreenScroller&) = delete;
    SnakesAndLaddersScreenScroller& operator=(const SnakesAndLaddersScreenScroller&) = delete;
    ~SnakesAndLaddersScreenScroller();

    // `floorY`: the block's anchored Y plus the blocks' floor, in the
    // content's space. `onDone` may be empty.
    void FocusOn(bool isScrollable, float floorY, float duration, float delay, Engine::Ease ease,
                 std::function<void()> onDone);
    bool IsFocusing() const { return _tween.IsActive(); }
    // After the board's layout changed (a rotation): the running focus goes
    // on against the new layout, with the rest of its wait or from where its
    // course stood, keeping its end action. Nothing when none runs.
    void Resume(bool isScrollable, float floorY);

private:
    void InvokeDone();

    Engine::Handle<Engine::ScrollRect> _scrollRect;
    Engine::Tween _tween;
    std::function<void()> _onDone;
    // The running focus: when it was asked for (the frame clock) and how.
    float _startedAt = 0;
    float _duration = 0;
    float _delay = 0;
    Engine::Ease _ease = Engine::Ease::Linear;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
