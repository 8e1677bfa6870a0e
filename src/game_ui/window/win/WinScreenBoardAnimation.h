#pragma once

#include "engine/Behaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tween.h"
#include "ui/elements/UIGradient.h"

#include <functional>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

// Turns the result's rays by 3 degrees a second, linearly and for ever; the
// tween dies with `link`.
Engine::Tween TurnRays(Engine::RectTransform* rays, Engine::Object* link);

// The result window's first appearance with a board picture: a full-screen
// overlay fades away from the finished board, then the picture flies from
// where the game board was into its place in the scroll content and stays
// there. Main thread only.
class WinScreenBoardAnimation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<WinScreenBoardAnimation>& d);

    // The length of each animated step, and the pause before the advert.
    static constexpr float _AnimationPartDuration = 0.6f;
    static constexpr float _AnimationDelayBeforeAd = 1.0f;

    using Action = std::function<void()>;

    // Switched on in the fade colour and faded away first.
    Engine::Handle<Engine::Image> _previewOverlayBackgroundImage;
    // Coloured as the background; hides the result behind the flying picture.
    Engine::Handle<Engine::CanvasGroup> _previewOverlayGradientGroup;
    // The board picture's holder; starts where the game board was.
    Engine::Handle<Engine::RectTransform> _previewBoardImageContainer;
    Engine::Handle<UiElements::UIGradient> _gradientTop;
    Engine::Handle<UiElements::UIGradient> _gradientBottom;
    Engine::Handle<Engine::RectTransform> _raysParent;
    Engine::Handle<Engine::CanvasGroup> _shadowGroup;

    // The "game_win" interstitial gate: calls `onFinish` once the advert is
    // over, at once when none shows. Empty: no advert.
    std::function<void(Action onFinish)> ShowAdIfNeeded;

    // The picture's place in the scroll content.
    void Initialize(Engine::RectTransform* positionForBoard);
    // Plays the fade, with `withAd` a 1 s pause and the advert, then the
    // flight; `onAnimationComplete` runs at the end, never once this
    // component is gone.
    void PlayAnimation(bool withAd, Engine::Color fadeColor, Action onAnimationComplete);
    // Jumps to the end: the picture in its place, its shadow shown, the rays
    // turning (the completion runs as at a normal end).
    void OnViewChange();

    UiElements::UIGradient* GradientTop() const { return _gradientTop.Get(); }
    UiElements::UIGradient* GradientBottom() const { return _gradientBottom.Get(); }

protected:
    void OnDestroy() override;

private:
    void StartRays();
    void PlayFlight();
    void AttachBoardImageToScrollView();
    void Play(Engine::Sequence sequence);

    std::vector<Engine::Sequence> _sequences;
    Engine::Handle<Engine::RectTransform> _positionForBoard;
    Engine::Tween _raysTween;
    Action _onAnimationComplete;
};

} // namespace Corvane::Tallyrun::GameUi
