/*
 * Fades a canvas group in and out and, for two of the kinds, shifts the pop-over through
 * _posDelta. Show starts a coroutine that waits for a timeout or a touch and then calls Hide,
 * whose completion switches the game object off. Show cancels a running hide and Hide a running
 * show, and both stop the waiting routine first. The hide's kind is chosen in Show and kept until
 * then.
 */
#include "game_ui/window/components/PopOverAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "ui/helpers/Curves.h"

#include <cmath>

namespace Corvane::Tallyrun::GameUi {

namespace Tweens = Engine::Tweens;

namespace {

constexpr float Quick = 0.01f;

bool IsOpaque(const Engine::CanvasGroup* group) {
    return group && std::abs(group->alpha() - 1.0f) <= 1e-6f;
}

} // namespace

void PopOverAnimation::DescribeCopy(Engine::CopyDescription<PopOverAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&PopOverAnimation::_group)
        .Field(&PopOverAnimation::_secondsBeforeHide)
        .Field(&PopOverAnimation::_hideOnClick);
}

// The answer holds for the one frame in which the first finger goes down, so it has to be asked
// every frame. Outside Android a mouse press counts too.
bool PopOverAnimation::TouchBeganThisFrame() {
#if defined(__ANDROID__)
    return Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began;
#else
    if (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began) {
        return true;
    }
    return Engine::Input::GetMouseButtonDown(0);
#endif
}

float PopOverAnimation::OpacityDuration(AnimationKind kind, bool immediately, bool hiding) const {
    switch (kind) {
    case AnimationKind::FadeIn:
        return immediately ? (hiding ? 0.0f : Quick) : 0.4f;
    case AnimationKind::FadeInJump:
        return immediately ? Quick : 0.1f;
    case AnimationKind::FadeAndMove:
        return immediately ? Quick : 0.3f;
    }
    return 0.4f;
}

void PopOverAnimation::Show(bool immediately, int framesToIgnoreTouches, std::function<void()> onUserHide,
                            AnimationKind kind, AnimationKind hideKind, std::optional<int> hideAfterSeconds) {
    StopHideRoutine();
    gameObject()->SetActive(true);
    // Checked after switching on, because only then does a false mean that a parent is off. In
    // that case nothing starts and onUserHide is not kept.
    if (!gameObject()->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    _hideAnimationKind = hideKind;
    // Killed without completing: the hide's completion would switch off the object that was just
    // switched on.
    _hideAnimation.Kill(false);
    _hideAnimation = {};
    Tweens::KillTarget(_group);
    _group->SetAlpha(0);
    Engine::Sequence show = Tweens::NewSequence();
    show.SetLink(gameObject());
    show.Append(Tweens::Alpha(_group, 1.0f, OpacityDuration(kind, immediately, false)));
    const float move = immediately ? Quick : 0.3f;
    if (kind == AnimationKind::FadeInJump) {
        _posDelta = {0, -_JumpHeight};
        // Runs from -1, a full _JumpHeight below, to 0, the resting place; OutBack overshoots 0
        // before it settles.
        show.Join(Tweens::Value(-1, 0, move, [this](float v) {
                      _posDelta = {0, _JumpHeight * v};
                  }).SetEase(Engine::Ease::OutBack, 2));
    } else if (kind == AnimationKind::FadeAndMove) {
        _posDelta = {0, -_MoveHeight};
        show.Join(Tweens::Value(-1, 0, move, [this](float v) {
                      _posDelta = {0, _MoveHeight * v};
                  }).SetEase(UI::Curves::Default()));
    } else {
        // An earlier jump or move hide leaves its offset behind, which a plain fade would not
        // undo.
        _posDelta = {};
    }
    show.OnComplete([this] { _showAnimation = {}; });
    _showAnimation = show;
    // Lets the routine skip the touch that opened the pop-over: shown in frame 100 with 1 to
    // ignore, a touch in 101 does nothing and one in 102 hides.
    _frameShown = Engine::Time::frameCount();
    _hideRoutine =
        StartCoroutine(HideRoutine(framesToIgnoreTouches, std::move(onUserHide), hideAfterSeconds));
}

void PopOverAnimation::Hide(bool immediately) {
    StopHideRoutine();
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    _showAnimation.Kill(false);
    _showAnimation = {};
    Tweens::KillTarget(_group);
    // The fade-out starts at full alpha even if the show was only partly done.
    _group->SetAlpha(1);
    const AnimationKind kind = _hideAnimationKind;
    Engine::Sequence hide = Tweens::NewSequence();
    hide.SetLink(gameObject());
    hide.Append(Tweens::Alpha(_group, 0.0f, OpacityDuration(kind, immediately, true)));
    const float move = immediately ? Quick : 0.3f;
    if (kind == AnimationKind::FadeInJump) {
        hide.Join(Tweens::Value(0, -1, move, [this](float v) {
                      _posDelta = {0, _JumpHeight * v};
                  }).SetEase(Engine::Ease::OutBack, 2));
    } else if (kind == AnimationKind::FadeAndMove) {
        hide.Join(Tweens::Value(0, -1, move, [this](float v) {
                      _posDelta = {0, _MoveHeight * v};
                  }).SetEase(UI::Curves::Default()));
    }
    hide.OnComplete([this] {
        _hideAnimation = {};
        gameObject()->SetActive(false);
    });
    _hideAnimation = hide;
    if (immediately && kind == AnimationKind::FadeIn) {
        // A zero-length fade: done, and the object off, at once.
        hide.Complete();
    }
}

bool PopOverAnimation::IsActive() const {
    if (_hideAnimation.IsActive() || !isActiveAndEnabled()) {
        return false;
    }
    return _showAnimation.IsActive() || IsOpaque(_group);
}

// Unlike IsActive this stays true during the hide, so the position can be followed until the
// object goes off.
bool PopOverAnimation::TrackPosition() const {
    if (!isActiveAndEnabled()) {
        return false;
    }
    return _showAnimation.IsActive() || IsOpaque(_group) || _hideAnimation.IsActive();
}

void PopOverAnimation::StopHideRoutine() {
    if (_hideRoutine) {
        StopCoroutine(_hideRoutine);
        _hideRoutine = {};
    }
}

void PopOverAnimation::OnDestroy() {
    StopHideRoutine();
}

Engine::Routine PopOverAnimation::HideRoutine(int framesToIgnoreTouches, std::function<void()> onUserHide,
                                              std::optional<int> hideAfterSeconds) {
    const float start = Engine::Time::time();
    const int limit = hideAfterSeconds.value_or(_secondsBeforeHide);
    while (true) {
        // A limit below 1 means no timeout. With 3, a start at 10.0 seconds ends at the first
        // frame from 13.0 on.
        const bool timedOut = limit >= 1 && Engine::Time::time() - start >= static_cast<float>(limit);
        const bool touched = !timedOut && _hideOnClick && TouchBeganThisFrame() &&
                             Engine::Time::frameCount() - _frameShown > framesToIgnoreTouches;
        if (timedOut || touched) {
            // Cleared before the callback and Hide, since Hide calls StopHideRoutine, which would
            // otherwise stop the coroutine that is running it.
            _hideRoutine = {};
            if (onUserHide) {
                onUserHide();
            }
            Hide(false);
            co_return;
        }
        co_yield nullptr;
    }
}

} // namespace Corvane::Tallyrun::GameUi
