/*
 * Drives the scroll position with a single tween and remembers when and how the focus was asked
 * for, so that it can be rebuilt halfway. FocusOn records those settings and starts the tween;
 * Resume works out from the clock how much has passed and replaces the tween with one for the new
 * layout. Both finish through InvokeDone, which gives up the stored action before calling it.
 * Targets and the split between wait and course come from SnakesAndLaddersScrollGeometry.
 */
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScreenScroller.h"

#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScrollGeometry.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

SnakesAndLaddersScreenScroller::SnakesAndLaddersScreenScroller(Engine::ScrollRect* scrollRect)
    : _scrollRect(scrollRect) {}

SnakesAndLaddersScreenScroller::~SnakesAndLaddersScreenScroller() {
    _onDone = nullptr;
    _tween.Kill();
}

void SnakesAndLaddersScreenScroller::FocusOn(bool isScrollable, float floorY, float duration, float delay,
                                             Engine::Ease ease, std::function<void()> onDone) {
    _tween.Kill();
    _onDone = std::move(onDone);
    _startedAt = Engine::Gamehost::Current().time();
    _duration = duration;
    _delay = delay;
    _ease = ease;
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    // With nothing to scroll the action runs at once, inside this call, so a caller waiting for
    // the end is not left hanging.
    if (!content) {
        InvokeDone();
        return;
    }
    if (isScrollable) {
        // A scroll view without a separate viewport is measured by its own rectangle.
        const Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
        const float target =
            SnakesAndLaddersScrollGeometry::FocusTarget(floorY, content->rect().height, view->rect().height);
        const Engine::Handle<Engine::ScrollRect> handle = _scrollRect;
        _tween = Engine::Tweens::Value(
            [handle] { return handle.Get() ? handle->verticalNormalizedPosition() : 0.0f; },
            [handle](float y) {
                if (Engine::ScrollRect* s = handle.Get()) {
                    s->SetNormalizedPosition({s->horizontalNormalizedPosition(), y});
                }
            },
            target, duration);
    } else {
        _tween = Engine::Tweens::AnchoredPositionY(content, 0, duration);
    }
    _tween.SetEase(ease).SetDelay(delay).SetLink(scroll);
    _tween.OnComplete([this] {
        // Cleared first because the action may call FocusOn, whose new tween must not be
        // overwritten here.
        _tween = {};
        InvokeDone();
    });
}

void SnakesAndLaddersScreenScroller::Resume(bool isScrollable, float floorY) {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!_tween.IsActive() || !content) {
        return;
    }
    const float elapsed = Engine::Gamehost::Current().time() - _startedAt;
    const float elapsedDelay = std::min(elapsed, _delay);
    // With a delay of 0.5 s, 0.75 s after the request gives 0.5 s of wait and 0.25 s of course;
    // after 0.25 s it gives 0.25 s of wait and no course.
    const float elapsedMain = std::max(elapsed - _delay, 0.0f);
    const SnakesAndLaddersFocusStart start =
        SnakesAndLaddersScrollGeometry::Resume(_delay, elapsedDelay, elapsedMain);
    // The end action stays in _onDone, so the replacement tween still delivers it.
    _tween.Kill();
    const float skip = std::min(start.Skip, _duration);
    // Backdates the start by the time already used, so that another Resume measures correctly. In
    // the 0.75 s example this is again now - 0.5 - 0.25.
    _startedAt = Engine::Gamehost::Current().time() - elapsedDelay - skip;
    const Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
    const float target =
        isScrollable
            ? SnakesAndLaddersScrollGeometry::FocusTarget(floorY, content->rect().height, view->rect().height)
            : 0.0f;
    // The course goes on from where it stood, eased as it was, from where the
    // new layout has put the board to where it asks for.
    const Engine::Ease ease = _ease;
    // A zero duration counts as finished, which avoids dividing by zero and makes the share below
    // 1.
    const float from = _duration > 0 ? skip / _duration : 1.0f;
    const float eased = Engine::Eases::Evaluate(ease, from);
    // Filled on the setter's first call rather than here, so it is the position after any
    // remaining wait. The shared pointer lets copies of the setter use the same origin.
    auto origin = std::make_shared<std::optional<float>>();
    const Engine::Handle<Engine::ScrollRect> handle = _scrollRect;
    _tween = Engine::Tweens::Value(
        from, 1, std::max(_duration - skip, 0.0f),
        [handle, isScrollable, target, ease, eased, origin](float p) {
            Engine::ScrollRect* s = handle.Get();
            Engine::RectTransform* moved = s ? s->content() : nullptr;
            if (!moved) {
                return;
            }
            const float now = isScrollable ? s->verticalNormalizedPosition() : moved->anchoredPosition().y;
            if (!*origin) {
                *origin = now;
            }
            // Rescales the rest of the ease to run from 0 to 1. If the ease stood at 0.25 and now
            // gives 0.625, the share is 0.375 / 0.75 = 0.5, half the way from origin to target. An
            // ease already at or beyond 1 goes straight to the target, as the divisor would be
            // zero or negative.
            const float share = eased >= 1 ? 1 : (Engine::Eases::Evaluate(ease, p) - eased) / (1 - eased);
            const float y = **origin + (target - **origin) * share;
            if (isScrollable) {
                s->SetNormalizedPosition({s->horizontalNormalizedPosition(), y});
            } else {
                moved->SetAnchoredPosition({moved->anchoredPosition().x, y});
            }
        });
    // Linear, because the setter already applies the original ease to p; setting it here too would
    // ease the movement twice.
    _tween.SetEase(Engine::Ease::Linear).SetDelay(start.Delay).SetLink(scroll);
    _tween.OnComplete([this] {
        _tween = {};
        InvokeDone();
    });
}

void SnakesAndLaddersScreenScroller::InvokeDone() {
    // Moved out before the call, so that the action runs once and may store a new one through
    // FocusOn.
    std::function<void()> done = std::move(_onDone);
    _onDone = nullptr;
    if (done) {
        done();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
