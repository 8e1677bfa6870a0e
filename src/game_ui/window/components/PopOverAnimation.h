#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <optional>

namespace Corvane::Engine {
class CanvasGroup;
}

namespace Corvane::Tallyrun::GameUi {

// Shows and hides a hint bubble: fades its group, optionally with a short
// jump or slide whose displacement PosDelta tells whoever places the bubble,
// and hides it again after some seconds or at a touch. A hidden bubble's
// object is off. On the desktop a primary mouse press begun this frame
// counts as the first touch beginning.
class PopOverAnimation final : public Engine::Behaviour {
public:
    enum class AnimationKind { FadeIn = 0, FadeInJump = 1, FadeAndMove = 2 };

    static constexpr int FramesToIgnoreTouchesDefault = 2;
    static constexpr float _JumpHeight = 8;
    static constexpr float _MoveHeight = -10;

    static void DescribeCopy(Engine::CopyDescription<PopOverAnimation>& d);

    // `onUserHide` runs when the bubble hides by itself (time-out or touch);
    // without `hideAfterSeconds` the template's seconds count; a limit below
    // 1 never hides by time.
    void Show(bool immediately, int framesToIgnoreTouches, std::function<void()> onUserHide,
              AnimationKind kind, AnimationKind hideKind, std::optional<int> hideAfterSeconds);
    void Hide(bool immediately);

    // False while hiding or off; true while showing; else when fully opaque.
    bool IsActive() const;
    // Whether a positioning routine should keep following its target.
    bool TrackPosition() const;
    Engine::Vector2 PosDelta() const { return _posDelta; }
    void SetPosDelta(Engine::Vector2 value) { _posDelta = value; }

    // Template members.
    Engine::CanvasGroup* _group = nullptr;
    int _secondsBeforeHide = 2;
    bool _hideOnClick = true;

protected:
    void OnDestroy() override;

private:
    Engine::Routine HideRoutine(int framesToIgnoreTouches, std::function<void()> onUserHide,
                                std::optional<int> hideAfterSeconds);
    void StopHideRoutine();
    static bool TouchBeganThisFrame();
    float OpacityDuration(AnimationKind kind, bool immediately, bool hiding) const;

    Engine::Coroutine _hideRoutine;
    Engine::Tween _showAnimation;
    Engine::Tween _hideAnimation;
    int _frameShown = -1;
    AnimationKind _hideAnimationKind = AnimationKind::FadeIn;
    Engine::Vector2 _posDelta;
};

} // namespace Corvane::Tallyrun::GameUi
