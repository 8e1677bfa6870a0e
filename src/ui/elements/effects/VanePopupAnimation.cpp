/*
 * Animates a popup's backdrop and content in and out, each of the two being optional. Showing puts
 * both into their hidden look, runs the caller's show logic and then tweens to the visible look;
 * hiding tweens first and runs the caller's hide logic at the end. Both directions share
 * _sequence, and a new call kills the one before it. A finished or killed hide puts the visible
 * look back, which the next show relies on to read the backdrop's alpha.
 */
#include "ui/elements/effects/VanePopupAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/UiTweenUtils.h"

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void VanePopupAnimation::DescribeCopy(CopyDescription<VanePopupAnimation>& d) {
    d.Base<Behaviour>().Reference(&VanePopupAnimation::_back).Reference(&VanePopupAnimation::_content);
}

namespace {
void SetAlpha(Graphic* graphic, float alpha) {
    Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}
} // namespace

void VanePopupAnimation::PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) {
    // Must precede the reading of the alpha below: killing a running hide restores the backdrop,
    // and reading earlier would take a half-faded value as the target.
    UiTweenUtils::SafeKill(_sequence);
    Graphic* back = _back.Get();
    CanvasGroup* content = _content.Get();
    const float authored = back ? back->color().a : 1;
    // The hidden look is set before showLogic, so that a popup activated there does not appear for
    // a moment at full opacity.
    if (back)
        SetAlpha(back, 0);
    if (content) {
        content->SetAlpha(0);
        content->transform()->SetLocalScale({StartScale, StartScale, 1});
    }
    if (showLogic)
        showLogic();
    Sequence sequence = Tweens::NewSequence();
    if (back)
        sequence.Join(Tweens::Alpha(back, authored, BackAnimationDuration).SetEase(Ease::InOutCirc));
    if (content) {
        // OutBack runs past its end value before settling, so the content briefly grows beyond
        // scale 1; ScaleFactor sets how far.
        sequence.Join(Tweens::Alpha(content, 1, ShowAnimationDuration).SetEase(Ease::OutBack, ScaleFactor));
        sequence.Join(Tweens::LocalScale(content->transform(), Vector3{1, 1, 1}, ShowAnimationDuration)
                          .SetEase(Ease::OutBack, ScaleFactor));
    }
    sequence.SetIgnoreTimeScale().SetLink(gameObject()).SetId(gameObject());
    sequence.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    _sequence = sequence;
}

void VanePopupAnimation::PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) {
    UiTweenUtils::SafeKill(_sequence);
    Graphic* back = _back.Get();
    CanvasGroup* content = _content.Get();
    const float authored = back ? back->color().a : 1;
    Sequence sequence = Tweens::NewSequence();
    if (back)
        sequence.Join(Tweens::Alpha(back, 0, HideAnimationDuration).SetEase(Ease::OutCubic));
    if (content) {
        sequence.Join(Tweens::Alpha(content, 0, HideAnimationDuration).SetEase(Ease::OutCubic));
        sequence.Join(Tweens::LocalScale(content->transform(), Vector3{StartScale, StartScale, 1},
                                         HideAnimationDuration)
                          .SetEase(Ease::OutCubic));
    }
    sequence.SetIgnoreTimeScale().SetLink(gameObject()).SetId(gameObject());
    // The popup's own hide logic runs before onComplete, so the caller is told only once the popup
    // has been put away.
    sequence.OnComplete([hideLogic = std::move(hideLogic), onComplete = std::move(onComplete)] {
        if (hideLogic)
            hideLogic();
        if (onComplete)
            onComplete();
    });
    // Killed or done, the popup is left ready for its next show.
    sequence.OnKill([authored, back = _back, content = _content] {
        if (Graphic* b = back.Get())
            SetAlpha(b, authored);
        if (CanvasGroup* c = content.Get()) {
            c->SetAlpha(1);
            c->transform()->SetLocalScale({1, 1, 1});
        }
    });
    _sequence = sequence;
}

void VanePopupAnimation::OnDestroy() {
    UiTweenUtils::SafeKill(_sequence);
}

} // namespace Corvane::UiElements
