#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/windows/WindowSwipeTransitionBack.h"
#include "ui/windows/WindowSwipeTransitionForward.h"

namespace Corvane::VaneUI {

namespace {

// The old window's size when there is one: both windows fill the same canvas.
Engine::Vector2 SlideSize(Engine::GameObject* oldWindow, Engine::GameObject* newWindow) {
    Engine::GameObject* measured = oldWindow ? oldWindow : newWindow;
    const Engine::Rect rect = measured->rectTransform()->rect();
    return {rect.width, rect.height};
}

// `onComplete` runs once the slide ends, also when the moving window is
// destroyed on the way (the linked tween is then killed without completing),
// so that whoever waits for the transition is never left waiting.
void Slide(Engine::GameObject* moving, Engine::Vector2 end, float duration,
           std::function<void()> onComplete) {
    Engine::Tweens::AnchoredPosition(moving->rectTransform(), end, duration)
        .SetEase(Engine::Ease::OutQuart)
        .SetLink(moving)
        .OnKill(std::move(onComplete));
}

} // namespace

Engine::Vector2 SwipeEntryOffset(CSwipeAnimationType type, Engine::Vector2 size) {
    switch (type) {
    case CSwipeAnimationType::FromLeftToRight:
        return {-size.x, 0};
    case CSwipeAnimationType::FromRightToLeft:
        return {size.x, 0};
    case CSwipeAnimationType::Down:
        return {0, -size.y};
    case CSwipeAnimationType::DownUp:
        return {0, size.y};
    }
    return {0, 0};
}

void WindowSwipeTransitionForward::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                              std::function<void()> onComplete) {
    if (!newWindow) {
        if (onComplete)
            onComplete();
        return;
    }
    newWindow->rectTransform()->SetAnchoredPosition(
        SwipeEntryOffset(_animationType, SlideSize(oldWindow, newWindow)));
    Slide(newWindow, {0, 0}, _duration, std::move(onComplete));
}

void WindowSwipeTransitionBack::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                           std::function<void()> onComplete) {
    if (!oldWindow) {
        if (onComplete)
            onComplete();
        return;
    }
    oldWindow->transform()->SetAsLastSibling();
    const Engine::Vector2 end = -SwipeEntryOffset(_animationType, SlideSize(oldWindow, newWindow));
    Engine::Handle<Engine::RectTransform> moved = oldWindow->rectTransform();
    Slide(oldWindow, end, _duration, [moved, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        if (Engine::RectTransform* still = moved.Get())
            still->SetAnchoredPosition({0, 0});
    });
}

} // namespace Corvane::VaneUI
