#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScreenScroller.h"

#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/scroll/SnakesAndLaddersScrollGeometry.h"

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
    Engine::ScrollRect* scroll = _scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) {
        InvokeDone();
        return;
    }
    if (isScrollable) {
        const Engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
        const float target =
            SnakesAndLaddersScrollGeometry::FocusTarget(floorY, content->rect().height, view->rect().height);
        const Engine::Handle<Engine::ScrollRect> handle = _scrollRect;
        _tween = Engine::Tweens::Value([handle] { return handle.Get() ? handle->verticalNormalizedPosition() : 0.0f; },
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
        _tween = {};
        InvokeDone();
    });
}

void SnakesAndLaddersScreenScroller::InvokeDone() {
    std::function<void()> done = std::move(_onDone);
    _onDone = nullptr;
    if (done) {
        done();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
