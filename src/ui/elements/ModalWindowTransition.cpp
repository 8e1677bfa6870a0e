#include "ui/elements/ModalWindowTransition.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"
#include "ui/elements/IAnimatedModalWindow.h"
#include "ui/elements/TransitionTweens.h"

namespace Corvane::UiElements {

namespace {

IAnimatedModalWindow* ModalOf(Engine::GameObject* window) {
    return window ? window->GetComponent<IAnimatedModalWindow>() : nullptr;
}

// The sheet's content, else the window's own rectangle.
Engine::RectTransform* Content(IAnimatedModalWindow* modal, Engine::GameObject* window) {
    if (modal) {
        if (Engine::RectTransform* content = modal->GetContent()) {
            return content;
        }
    }
    return window ? window->rectTransform() : nullptr;
}

float Height(Engine::GameObject* window) {
    return window ? window->rectTransform()->rect().height : 0;
}

// `then` runs when the slide is over, also when the window is destroyed on
// the way, so that the navigation stack is never left waiting.
void Slide(Engine::RectTransform* target, Engine::Vector2 end, const Engine::EaseCurve& curve,
           Engine::GameObject* link, std::function<void()> then) {
    Engine::Tween tween =
        Engine::Tweens::AnchoredPosition(target, end, ModalWindowTransition::AnimationDuration);
    TransitionTweens::Prepare(tween, curve, link).OnKill(std::move(then));
}

void ResetPosition(const Engine::Handle<Engine::RectTransform>& moved) {
    if (Engine::RectTransform* still = moved.Get()) {
        still->SetAnchoredPosition({0, 0});
    }
}

} // namespace

ModalWindowTransition::ModalWindowTransition(VaneTransitionType type, ModalOpenType openType)
    : _type(type), _openType(openType), _curve(AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1.0f)) {}

void ModalWindowTransition::Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                       std::function<void()> onComplete) {
    RequireTransitionType(_type);
    _oldModal = ModalOf(oldWindow);
    _newModal = ModalOf(newWindow);
    const bool change = _openType != ModalOpenType::New;
    if (_type == VaneTransitionType::Back) {
        change ? BackChange(oldWindow, std::move(onComplete)) : BackNew(oldWindow, std::move(onComplete));
    } else {
        change ? ForwardChange(oldWindow, newWindow, std::move(onComplete))
               : ForwardNew(oldWindow, newWindow, std::move(onComplete));
    }
}

void ModalWindowTransition::ForwardNew(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                       std::function<void()> onComplete) {
    Engine::RectTransform* entering = Content(_newModal, newWindow);
    if (!entering) {
        if (onComplete)
            onComplete();
        return;
    }
    const float height = Height(oldWindow ? oldWindow : newWindow);
    if (_newModal) {
        _newModal->DisableBackground();
    }
    entering->SetAnchoredPosition({0, -height});
    Slide(entering, {0, 0}, _curve, newWindow, std::move(onComplete));
    if (!_newModal) {
        return;
    }
    if (!_oldModal) {
        _newModal->PlayBackgroundFade(VaneTransitionType::Forward, AnimationDuration, _curve);
        return;
    }
    if (Engine::RectTransform* below = _oldModal->GetContent()) {
        const float h = below->rect().height;
        const float y = below->anchoredPosition().y;
        Engine::Tween scale = Engine::Tweens::LocalScale(below, ScaleFactor, AnimationDuration);
        TransitionTweens::Prepare(scale, _curve, below->gameObject());
        Engine::Tween lift = Engine::Tweens::AnchoredPositionY(
            below, y + Offset / ScaleFactor + (h - h * ScaleFactor) / 2, AnimationDuration);
        TransitionTweens::Prepare(lift, _curve, below->gameObject());
    }
    Engine::Handle<Engine::GameObject> alive(oldWindow);
    Engine::Tween delayed = Engine::Tweens::DelayedCall(NavigationBarColorChangedDelay, [alive,
                                                                                         curve = _curve] {
        if (IAnimatedModalWindow* old = ModalOf(alive.Get())) {
            old->PlayModalFullBlackout(VaneTransitionType::Forward, NavigationBarColorChangedDuration, curve);
        }
    });
    if (oldWindow) {
        delayed.SetLink(oldWindow);
    }
}

void ModalWindowTransition::ForwardChange(Engine::GameObject* oldWindow, Engine::GameObject* newWindow,
                                          std::function<void()> onComplete) {
    Engine::RectTransform* entering = Content(_newModal, newWindow);
    if (!entering) {
        if (onComplete)
            onComplete();
        return;
    }
    entering->SetAnchoredPosition({entering->rect().width, 0});
    if (_newModal) {
        _newModal->DisableBackground();
        _newModal->SetMask(true);
    }
    Engine::Handle<Engine::GameObject> oldAlive(_oldModal ? oldWindow : nullptr);
    Engine::Handle<Engine::GameObject> newAlive(_newModal ? newWindow : nullptr);
    Slide(entering, {0, 0}, _curve, newWindow, [onComplete = std::move(onComplete), oldAlive, newAlive] {
        if (onComplete)
            onComplete();
        if (IAnimatedModalWindow* old = ModalOf(oldAlive.Get()))
            old->DisableBackground();
        if (IAnimatedModalWindow* fresh = ModalOf(newAlive.Get())) {
            fresh->EnableBackground();
            fresh->SetMask(false);
        }
    });
    if (_oldModal) {
        _oldModal->PlayModalContentBlackout(VaneTransitionType::Forward, AnimationDuration, _curve);
    }
}

void ModalWindowTransition::BackNew(Engine::GameObject* oldWindow, std::function<void()> onComplete) {
    Engine::RectTransform* leaving = Content(_oldModal, oldWindow);
    if (!leaving) {
        if (onComplete)
            onComplete();
        return;
    }
    const float height = Height(oldWindow);
    oldWindow->transform()->SetAsLastSibling();
    if (_newModal)
        _newModal->EnableBackground();
    if (_oldModal)
        _oldModal->DisableBackground();
    Engine::Handle<Engine::RectTransform> moved(leaving);
    Slide(leaving, {0, -height}, _curve, oldWindow, [moved, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        ResetPosition(moved);
    });
    if (_newModal) {
        if (Engine::RectTransform* below = _newModal->GetContent()) {
            Engine::Tween scale = Engine::Tweens::LocalScale(below, 1.0f, AnimationDuration);
            TransitionTweens::Prepare(scale, _curve, below->gameObject());
            Engine::Tween settle = Engine::Tweens::AnchoredPositionY(below, 0, AnimationDuration);
            TransitionTweens::Prepare(settle, _curve, below->gameObject());
        }
        _newModal->PlayModalFullBlackout(VaneTransitionType::Back, NavigationBarColorChangedDuration, _curve);
    } else if (_oldModal) {
        _oldModal->PlayBackgroundFade(VaneTransitionType::Back, AnimationDuration, _curve);
    }
}

void ModalWindowTransition::BackChange(Engine::GameObject* oldWindow, std::function<void()> onComplete) {
    Engine::RectTransform* leaving = Content(_oldModal, oldWindow);
    if (!leaving) {
        if (onComplete)
            onComplete();
        return;
    }
    oldWindow->transform()->SetAsLastSibling();
    const float width = leaving->rect().width;
    if (_oldModal) {
        _oldModal->DisableBackground();
        _oldModal->SetMask(true);
    }
    if (_newModal)
        _newModal->EnableBackground();
    Engine::Handle<Engine::RectTransform> moved(leaving);
    Engine::Handle<Engine::GameObject> oldAlive(oldWindow);
    Slide(leaving, {width, 0}, _curve, oldWindow, [moved, oldAlive, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        if (IAnimatedModalWindow* old = ModalOf(oldAlive.Get()))
            old->SetMask(false);
        ResetPosition(moved);
    });
    if (_newModal) {
        _newModal->PlayModalContentBlackout(VaneTransitionType::Back, AnimationDuration, _curve);
    }
}

} // namespace Corvane::UiElements
